#include "platform/window_position.h"

#include <QWidget>
#include <cmath>
#include <optional>

#include "common/text_forms.h"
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

}  // namespace

void LoadPosition(QWidget& window, SettingsStore& settings, const QString& section) {
  const QString top = settings.read(kApplication, section, kTop, QStringLiteral("0"));
  const QString left = settings.read(kApplication, section, kLeft, QStringLiteral("0"));
  const auto y = storedPixels(top);
  const auto x = storedPixels(left);
  // A damaged entry sends the window where a first run puts it.
  window.move(x && y ? QPoint(*x, *y) : QPoint(0, 0));
}

void SavePosition(const QWidget& window, SettingsStore& settings, const QString& section) {
  const QPoint place = window.pos();
  settings.write(kApplication, section, kTop, QString::number(twips(place.y())));
  settings.write(kApplication, section, kLeft, QString::number(twips(place.x())));
}

}  // namespace tavrino
