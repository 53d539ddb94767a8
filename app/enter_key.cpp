#include "app/enter_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace tavrino {
namespace {

// A button that is no default button leaves Enter alone, and the key goes on up to its
// window. There the focused button is pressed; from any other control, the key ends, so
// that no dialog presses a default button of its own choosing.
class EnterKey final : public QObject {
 public:
  explicit EnterKey(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (auto* button = qobject_cast<QPushButton*>(window_.focusWidget())) button->click();
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void enterPressesFocusedButton(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    // A dialog makes its first focused auto-default button its default for good.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  window.installEventFilter(new EnterKey(window));
}

}  // namespace tavrino
