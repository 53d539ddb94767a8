#pragma once

#include <QDialog>
#include <QString>

#include "platform/services.h"

namespace tavrino {

// No control box: a title and nothing else, no system menu, no minimise, maximise or close.
inline constexpr Qt::WindowFlags kNoControlBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A window the main window opens modal and discards when it closes. It comes back where it
// was last left (a section of its own in the settings store) and is unloaded, its place
// saved, through one path. Escape does nothing: only the window's own close button ends the
// showing, and, where the window allows it, the window manager's close request.
class PlacedDialog : public QDialog {
  Q_OBJECT

 public:
  // Whether a close request from the window manager unloads the window or is ignored.
  enum class CloseRequest { Unloads, Ignored };

 protected:
  PlacedDialog(Services& services, QString section, Qt::WindowFlags flags,
               CloseRequest closeRequest, QWidget* parent);

  // Moves the window where it was last left; call once it has its final size.
  void restorePosition();
  // Saves the place and ends the showing.
  void unload();

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

  Services& services_;

 private:
  const QString section_;
  const CloseRequest closeRequest_;
};

}  // namespace tavrino
