#pragma once

#include <QDialog>
#include <QMessageBox>

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace tavrino {

// The program's message box, centred over its owner: an icon, the text one line per given
// line (only a line wider than the screen wraps), OK or OK and Cancel, and a width that
// holds the whole title in the title bar. Qt's own box would wrap lines at half the screen
// and cut the title, and fixes its size itself.
class MessageBox final : public QDialog {
  Q_OBJECT

 public:
  MessageBox(QWidget& owner, const QString& text, int style, const QString& title);

  // Shows the box modal to the whole program: kButtonOk, or kButtonCancel where the box has
  // Cancel (Escape and the close box give Cancel there, OK elsewhere).
  int ask();

  QString text() const;
  QMessageBox::Icon icon() const { return icon_; }
  // OK or Cancel; null where the box has no such button.
  QPushButton* button(int answer) const;

 protected:
  void reject() override;

 private:
  QLabel* text_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  bool cancel_ = false;
};

}  // namespace tavrino
