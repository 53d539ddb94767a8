#include "app/form8.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

#include "pictures/picture_box.h"
#include "pictures/pictures.h"
#include "platform/fonts.h"
#include "platform/geometry.h"

namespace tavrino {
namespace {

constexpr double kPoints = 11.4;
// A value too wide for its box is set smaller, in these steps, down to the smallest size; a
// name cut by its box would read as another name.
constexpr double kSmallestPoints = 7.0;
constexpr double kPointStep = 0.1;

struct Caption {
  const char* name;
  int left;
  int top;
  const char* text;
};

constexpr Caption kCaptions[] = {
    {"Label17", 3240, 240, "高速道路情報"}, {"Label1", 2040, 720, "出発点"},
    {"Label2", 5400, 720, "到着点"},        {"Label5", 2280, 1920, "平均時速＝"},
    {"Label7", 4560, 1920, "Ｋｍ"},         {"Label14", 5040, 2280, "普通車"},
    {"Label8", 1440, 2520, "距離"},         {"Label10", 3240, 2520, "Ｋｍ"},
    {"Label11", 1440, 3120, "時間"},        {"Label13", 4320, 3120, "料金"},
    {"Label16", 6000, 3120, "円"},
};

QLabel* valueLabel(QWidget* parent, const char* name, QRect place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setFont(msPGothic(kPoints));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  return label;
}

// The sheet's size, or the largest size in steps below it at which `text` fits `width`.
QFont valueFont(const QString& text, int width) {
  QFont font = msPGothic(kPoints);
  // Counted in steps, so that the sizes tried are exact.
  const int steps = qRound((kPoints - kSmallestPoints) / kPointStep);
  for (int step = 1; step <= steps && QFontMetricsF(font).horizontalAdvance(text) > width; ++step)
    font.setPointSizeF(kPoints - step * kPointStep);
  return font;
}

void setValue(QLabel* label, const QString& text) {
  label->setFont(valueFont(text, label->contentsRect().width()));
  label->setText(text);
}

}  // namespace

Form8::Form8(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Tavrino"));
  setAttribute(Qt::WA_DontShowOnScreen);
  setFixedSize(clientSize(7992, 4440));
  setBackgroundRole(QPalette::Base);
  setForegroundRole(QPalette::Text);
  setAutoFillBackground(true);

  for (const Caption& caption : kCaptions) {
    auto* label = new QLabel(QString::fromUtf8(caption.text), this);
    label->setObjectName(QString::fromLatin1(caption.name));
    label->setFont(msPGothic(kPoints, true));
    label->move(twipsPoint(caption.left, caption.top));
    label->adjustSize();
    // Wide enough for the thickened strokes of the last character, not just its advance.
    label->resize(
        std::max(label->width(), label->fontMetrics().boundingRect(label->text()).right() + 1),
        label->height());
  }
  Label3 = valueLabel(this, "Label3", twipsRect(1920, 1320, 1095, 255));
  Label4 = valueLabel(this, "Label4", twipsRect(5280, 1320, 975, 255));
  Label6 = valueLabel(this, "Label6", twipsRect(3720, 1920, 615, 255));
  Label9 = valueLabel(this, "Label9", twipsRect(2280, 2520, 735, 255));
  Label12 = valueLabel(this, "Label12", twipsRect(2280, 3120, 735, 255));
  Label15 = valueLabel(this, "Label15", twipsRect(5160, 3120, 735, 255));

  auto* arrow = new PictureBox(pictures::blackArrow(), this);
  arrow->setObjectName(QStringLiteral("Image1"));
  arrow->setGeometry(twipsRect(3840, 1200, 384, 384));
}

void Form8::setValues(const QString& start, const QString& destination, const QString& speed,
                      const QString& distance, const QString& time, const QString& toll) {
  setValue(Label3, start);
  setValue(Label4, destination);
  setValue(Label6, speed);
  setValue(Label9, distance);
  setValue(Label12, time);
  setValue(Label15, toll);
}

}  // namespace tavrino
