#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrino {

int QtMessageBoxes::show(QWidget& owner, const QString& text, int style, const QString& title) {
  QMessageBox box(&owner);
  box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tavrino") : title);
  // Stored texts break lines with a carriage return alone; the label needs a line feed.
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(shown);
  box.setTextFormat(Qt::PlainText);
  switch (style & 0xF0) {
    case kStyleCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case kStyleExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case kStyleInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  if ((style & 0x0F) == kStyleOkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Cancel ? kButtonCancel : kButtonOk;
}

}  // namespace tavrino
