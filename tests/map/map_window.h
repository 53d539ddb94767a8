#pragma once

#include <QList>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/cymap.h"
#include "map/map_types.h"

namespace tavrino::test {

// A control of the map by its name; the test stops when it is missing.
template <typename T = QWidget>
T* mapControl(const cymap& map, const QString& name) {
  T* found = map.findChild<T*>(name);
  if (!found) qFatal("no control %s", qUtf8Printable(name));
  return found;
}

// The middle of a control, in the map's own coordinates.
inline QPoint middleOf(const cymap& map, const QString& name) {
  return mapControl(map, name)->geometry().center();
}

// The filled marks, by icNo.
inline QList<int> filledMarks(const cymap& map) {
  QList<int> filled;
  for (int n = 1; n <= kMarkCount; ++n)
    if (map.markFilled(n)) filled << n;
  return filled;
}

// The pointer acts on the map's native window, so Qt picks the receiver and keeps the
// pressed button's grab, as it does for a user.
inline void pressAt(cymap& map, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}) {
  QTest::mousePress(map.windowHandle(), button, modifiers, at);
}
inline void releaseAt(cymap& map, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {}) {
  QTest::mouseRelease(map.windowHandle(), button, modifiers, at);
}
inline void clickAt(cymap& map, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(map.windowHandle(), button, {}, at);
}

inline void pressBack(cymap& map) {
  mapControl<QPushButton>(map, QStringLiteral("Command1"))->click();
}

}  // namespace tavrino::test
