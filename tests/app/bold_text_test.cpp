// Bold text in every window: as heavy against its regular at a device-pixel ratio of 2 or
// on paper as on a plain screen, and whole inside its box.

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/cymap.h"
#include "app/form8.h"
#include "app/joho.h"
#include "app/sapa_window.h"
#include "app/tavrino.h"
#include "areas/cypa_table.h"
#include "areas/cysa_table.h"
#include "areas/tmpa_table.h"
#include "areas/tmsa_table.h"
#include "support/fakes.h"
#include "support/ink.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// The windows that set text in bold.
std::unique_ptr<QWidget> openWindow(const QString& name, Services& services) {
  if (name == QLatin1String("tavrino")) return std::make_unique<tavrino>(services);
  if (name == QLatin1String("Form8")) return std::make_unique<Form8>();
  if (name == QLatin1String("cymap")) return std::make_unique<cymap>(services);
  if (name == QLatin1String("joho")) return std::make_unique<joho>(services);
  const std::pair<const char*, const areas::GuideTable*> guides[] = {{"cysa", &areas::cysaTable},
                                                                     {"cypa", &areas::cypaTable},
                                                                     {"tmsa", &areas::tmsaTable},
                                                                     {"tmpa", &areas::tmpaTable}};
  for (const auto& [guide, table] : guides)
    if (name == QLatin1String(guide)) return std::make_unique<sapaWindow>(services, *table);
  qFatal("no window %s", qUtf8Printable(name));
}

QString described(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

QImage transparentPicture(QSize size, double ratio) {
  QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  return picture;
}

// The ink of a control's text as it paints itself at `ratio` on white: how far its painting
// differs from its painting without the text, pixel by pixel, so a button's face counts
// for nothing.
Ink textInk(QWidget& control, const std::function<void(const QString&)>& setText,
            const QString& text, double ratio) {
  const auto painted = [&] {
    QImage picture(control.size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    control.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
  };
  setText({});
  const QImage bare = painted();
  setText(text);
  const QImage lettered = painted();
  QImage difference(bare.size(), QImage::Format_Alpha8);
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x)
      difference.setPixel(
          x, y, qRgba(0, 0, 0, qAbs(qGray(lettered.pixel(x, y)) - qGray(bare.pixel(x, y)))));
  return inkOf(difference, alphaCoverage);
}

}  // namespace

class BoldTextTest : public QObject {
  Q_OBJECT

 private slots:
  void boldKeepsItsWeightAtScale_data();
  void boldKeepsItsWeightAtScale();
  void boldLabelsStayInsideTheirBoxes_data();
  void boldLabelsStayInsideTheirBoxes();
};

void BoldTextTest::boldKeepsItsWeightAtScale_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<double>("ratio");
  const struct {
    const char* window;
    const char* control;
    double ratio;
  } rows[] = {
      {"tavrino", "kyori", 1},  {"tavrino", "kyori", 2}, {"tavrino", "syuppatu", 2},  // red
      {"tavrino", "kyori", 4},  {"cysa", "Label1", 2},  // a guide window's heading
      {"cymap", "Command1", 2},                         // a button, "戻る"
  };
  for (const auto& row : rows)
    QTest::addRow("%s %s at %g", row.window, row.control, row.ratio)
        << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << row.ratio;
}

// Ink counts coverage, so a stroke twice as thick counts twice: regular text set bold in
// this face carries about 1.6 times its ink on a plain screen.
void BoldTextTest::boldKeepsItsWeightAtScale() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(double, ratio);
  FakeServices fakes;
  const std::unique_ptr<QWidget> shown = openWindow(window, fakes.services);
  auto* widget = shown->findChild<QWidget*>(control);
  QVERIFY(widget);
  std::function<void(const QString&)> setText;
  QString text;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    text = label->text();
    setText = [label](const QString& t) { label->setText(t); };
  } else {
    auto* button = qobject_cast<QPushButton*>(widget);
    QVERIFY(button);
    text = button->text();
    setText = [button](const QString& t) { button->setText(t); };
  }
  const QFont bold = widget->font();
  QVERIFY(bold.bold());
  const Ink boldInk = textInk(*widget, setText, text, ratio);
  QFont regular = bold;
  regular.setBold(false);
  widget->setFont(regular);
  const Ink regularInk = textInk(*widget, setText, text, ratio);
  widget->setFont(bold);
  QVERIFY(regularInk.amount > 0);
  QVERIFY2(boldInk.amount >= 1.4 * regularInk.amount,
           qPrintable(QStringLiteral("%1 at %2: bold %3 times the ink of regular")
                          .arg(text)
                          .arg(ratio)
                          .arg(boldInk.amount / regularInk.amount, 0, 'f', 2)));
  // In the regular text's place, only thicker: nothing has moved.
  const int slack = qCeil(ratio) + 1;
  QVERIFY2(regularInk.bounds.adjusted(-slack, -slack, slack, slack).contains(boldInk.bounds) &&
               boldInk.bounds.contains(regularInk.bounds.adjusted(1, 1, -1, -1)),
           qPrintable(QStringLiteral("bold ink at %1, regular at %2")
                          .arg(described(boldInk.bounds), described(regularInk.bounds))));
}

void BoldTextTest::boldLabelsStayInsideTheirBoxes_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<double>("ratio");
  for (const char* window : {"tavrino", "Form8", "cysa", "cypa", "tmsa", "tmpa", "joho", "cymap"})
    for (double ratio : {1.0, 2.0, 4.0})
      QTest::addRow("%s at %g", window, ratio) << QString::fromLatin1(window) << ratio;
}

// Each bold label's text drawn as the label draws it, by its style in its contents, but
// with room all round: any ink outside the contents is ink the label's edge cuts off.
void BoldTextTest::boldLabelsStayInsideTheirBoxes() {
  QFETCH(QString, window);
  QFETCH(double, ratio);
  FakeServices fakes;
  const std::unique_ptr<QWidget> shown = openWindow(window, fakes.services);
  shown->ensurePolished();
  int checked = 0;
  QStringList cut;
  for (QLabel* label : shown->findChildren<QLabel*>()) {
    if (!label->font().bold() || label->text().isEmpty()) continue;
    label->ensurePolished();
    ++checked;
    const int room = label->height();
    QImage picture = transparentPicture(label->size() + QSize(2 * room, 2 * room), ratio);
    const QRect contents = label->contentsRect().translated(room, room);
    {
      QPainter painter(&picture);
      painter.setFont(label->font());
      int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
      if (label->wordWrap()) flags |= Qt::TextWordWrap;
      label->style()->drawItemText(&painter, contents, flags, label->palette(), label->isEnabled(),
                                   label->text(), label->foregroundRole());
    }
    const QRect box(contents.topLeft() * ratio, contents.size() * ratio);
    // Any ink at all: even the smoothed edge of a stroke is part of the glyph.
    const Ink ink = inkOf(picture, alphaCoverage, {}, 1 / 255.0);
    if (!box.contains(ink.bounds))
      cut << QStringLiteral("%1 %2: ink at %3 in its box %4")
                 .arg(label->objectName(), label->text(),
                      described(ink.bounds.translated(-box.topLeft())),
                      described(QRect(QPoint(), box.size())));
  }
  QVERIFY(checked > 0);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("\n"))));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::BoldTextTest)
#include "bold_text_test.moc"
