/*
 * Shows the title picture for two seconds, then hands over and closes itself. The constructor
 * starts a one-shot timer whose timeout runs unload(). That emits elapsed() and then sets the flag
 * without which closeEvent() turns a close away.
 */
#include "app/form6.h"

#include <QCloseEvent>
#include <QTimer>

#include "pictures/picture_box.h"
#include "pictures/pictures.h"
#include "platform/geometry.h"

namespace tavrino {

Form6::Form6(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("TAVRINO 中央自動車道路"));
  setGeometry(twipsRect(2868, 2700, 3876, 2196));
  setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
  setAutoFillBackground(true);

  Image1 = new PictureBox(pictures::titlePicture(), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(twipsRect(0, 0, 3852, 2172));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(2000);
  connect(Timer1, &QTimer::timeout, this, &Form6::unload);
  // The two seconds count from construction, not from show().
  Timer1->start();
}

void Form6::unload() {
  // The main window opens before the splash goes, so the program never stands without
  // a window and quits.
  emit elapsed();
  // Set before close(), which calls closeEvent() at once; with the flag still false the splash
  // would refuse its own close.
  unloading_ = true;
  close();
}

void Form6::closeEvent(QCloseEvent* event) {
  if (unloading_)
    event->accept();
  else
    event->ignore();
}

}  // namespace tavrino
