#include "platform/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/text_forms.h"
#include "platform/final_size.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace tavrino {
namespace {

const QString kApplication = QStringLiteral("Tavrino");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");

// A stored text in twips to pixels; nothing for a text that is no number or no place
// on any screen.
std::optional<int> storedPixels(const QString& text) {
  const auto value = strictNumber(toStdString(text));
  constexpr double kLimit = 1e7;  // far beyond any screen, well inside int
  if (!value || !(std::abs(*value) <= kLimit)) return std::nullopt;
  return px(static_cast<int>(std::lround(*value)));
}

// The title bar of a window whose frame stands at corner: the frame's width, the frame's
// top edge down to the client. Before the window is mapped its frame is not known yet;
// a typical one stands in.
QRect titleBar(const QWidget& window, QPoint corner) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const bool framed = frame != client;
  const int width = framed ? frame.width() : client.width() + 2 * kFrameBorder;
  const int height = framed ? client.top() - frame.top() : kFrameBorder + kFrameCaption;
  return {corner, QSize(width, std::max(height, 1))};
}

// Whether the user can reach the title bar of a window framed at corner to drag it.
bool titleBarOnAScreen(const QWidget& window, QPoint corner) {
  const QRect bar = titleBar(window, corner);
  const auto screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
    return screen->availableGeometry().intersects(bar);
  });
}

}  // namespace

void placeFrame(QWidget& window, QPoint corner) {
  takeFinalSize(window);
  window.move(corner);
}

void LoadPosition(QWidget& window, SettingsStore& settings, const QString& section) {
  const QString top = settings.read(kApplication, section, kTop, QStringLiteral("0"));
  const QString left = settings.read(kApplication, section, kLeft, QStringLiteral("0"));
  const auto y = storedPixels(top);
  const auto x = storedPixels(left);
  // A damaged entry, or a place out of reach (a screen unplugged since), sends the window
  // where a first run puts it.
  takeFinalSize(window);
  const bool reachable = x && y && titleBarOnAScreen(window, QPoint(*x, *y));
  window.move(reachable ? QPoint(*x, *y) : QPoint(0, 0));
}

void SavePosition(const QWidget& window, SettingsStore& settings, const QString& section) {
  const QPoint place = window.pos();
  settings.write(kApplication, section, kTop, QString::number(twips(place.y())));
  settings.write(kApplication, section, kLeft, QString::number(twips(place.x())));
}

}  // namespace tavrino
