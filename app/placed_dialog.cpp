/*
 * Keeps a modal window's place between showings and gives it one way out. The close button and a
 * permitted close request both end in unload(), which saves the place and finishes exec(); Escape
 * and reject() are stopped here.
 */
#include "app/placed_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/window_position.h"

namespace tavrino {

PlacedDialog::PlacedDialog(Services& services, QString section, Qt::WindowFlags flags,
                           CloseRequest closeRequest, QWidget* parent)
    : QDialog(parent, flags),
      services_(services),
      section_(std::move(section)),
      closeRequest_(closeRequest) {
  setModal(true);
}

void PlacedDialog::restorePosition() { LoadPosition(*this, services_.settings, section_); }

void PlacedDialog::unload() {
  // done() hides the window, so a second call returns here and cannot save the place twice.
  if (!isVisible()) return;
  SavePosition(*this, services_.settings, section_);
  done(Accepted);
}

void PlacedDialog::closeEvent(QCloseEvent* event) {
  if (closeRequest_ == CloseRequest::Ignored) return event->ignore();
  // QDialog's own handler goes through reject(), which is empty here, so the window would stay
  // open.
  unload();
  event->accept();
}

void PlacedDialog::keyPressEvent(QKeyEvent* event) {
  // Accepted so that the key goes no further; the other keys keep their usual dialog behaviour.
  if (event->key() == Qt::Key_Escape) return event->accept();
  QDialog::keyPressEvent(event);
}

// A dialog's reject would hide the window without its unload.
void PlacedDialog::reject() {}

}  // namespace tavrino
