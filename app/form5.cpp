/*
 * Shows a small modal window with a picture, a note on the date of the tolls and an "OK" button,
 * which ends the dialog as accepted. Close requests and Escape are both swallowed, so the button
 * is the way out for mouse and keyboard alike.
 */
#include "app/form5.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/enter_key.h"
#include "pictures/picture_box.h"
#include "pictures/pictures.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/window_position.h"

namespace tavrino {

form5::form5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("form5"));
  setWindowTitle(QStringLiteral("Tavrino中央東名編"));
  setModal(true);
  setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
  setAutoFillBackground(true);

  auto* image = new PictureBox(pictures::titlePicture(), this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(twipsRect(0, 0, 4452, 2532));

  auto* label = new QLabel(QStringLiteral("通行料金は1995年4月現在"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(twipsRect(1200, 3480, 2412, 252));
  label->setFont(msPGothic(9));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(twipsRect(3480, 3000, 855, 375));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Goes over the buttons that exist at this moment, so it must follow the making of "OK".
  enterPressesFocusedButton(*this);
  // Measured after all children are placed: the picture, 4452 twips wide, is 12 wider than the
  // designed client area of 4440.
  setFixedSize(clientSizeHolding(clientSize(4440, 3828), childrenRect()));
  // Its designed place, every time.
  placeFrame(*this, twipsPoint(2400, 1836));
}

// Neither the close box nor Escape closes it: only "OK" does.
void form5::closeEvent(QCloseEvent* event) { event->ignore(); }

void form5::keyPressEvent(QKeyEvent* event) {
  // QDialog would take Escape as a rejection and end the dialog; other keys keep its handling.
  if (event->key() == Qt::Key_Escape) return event->accept();
  QDialog::keyPressEvent(event);
}

}  // namespace tavrino
