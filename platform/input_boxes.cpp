/*
 * Asks for one line of text in a modal Qt input dialog built afresh for each call.
 */
#include "platform/input_boxes.h"

#include <QInputDialog>

#include "platform/box_size.h"

namespace tavrino {

QString QtInputBoxes::ask(QWidget& owner, const QString& prompt, const QString& title,
                          const QString& defaultText) {
  QInputDialog box(&owner);
  box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tavrino") : title);
  box.setInputMode(QInputDialog::TextInput);
  box.setLabelText(prompt);
  box.setTextValue(defaultText);
  box.setOkButtonText(QStringLiteral("OK"));
  box.setCancelButtonText(QStringLiteral("キャンセル"));
  // Comes after the title and texts are set, because the box's fixed size is measured from them.
  settleBox(box, owner);
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

}  // namespace tavrino
