#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tavrino::test {

// Runs act once on the next visible modal window of type T, from a timer that polls every
// 50 ms while the command under test runs that window's loop (a single zero-delay timer
// could fire before the window exists).
template <typename T>
void whenModal(std::function<void(T&)> act) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
  });
  poll->start();
}

}  // namespace tavrino::test
