#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace tavrino::test {

// While a command under test runs, closes each modal window it opens with that window's own
// close button, Command1, and records the windows' names in order. `ready` may hold a window
// open until it returns true.
class GuideCloser {
 public:
  explicit GuideCloser(std::function<bool()> ready = {}) : ready_(std::move(ready)) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { closeTheOpenOne(); });
    poll_.start();
  }

  QStringList opened;

 private:
  void closeTheOpenOne() {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    if (ready_ && !ready_()) return;
    opened << window->objectName();
    auto* close = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!close) qFatal("no Command1 in %s", qUtf8Printable(window->objectName()));
    close->click();
  }

  std::function<bool()> ready_;
  QTimer poll_;
};

}  // namespace tavrino::test
