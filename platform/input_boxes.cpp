#include "platform/input_boxes.h"

#include <QApplication>
#include <QInputDialog>

namespace tavrino {

QString QtInputBoxes::ask(QWidget& owner, const QString& prompt, const QString& title,
                          const QString& defaultText) {
  QInputDialog box(&owner);
  box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tavrino") : title);
  box.setInputMode(QInputDialog::TextInput);
  box.setLabelText(prompt);
  box.setTextValue(defaultText);
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

}  // namespace tavrino
