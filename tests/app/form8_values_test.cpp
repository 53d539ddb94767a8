// The sheet's value labels: each value at the sheet's 11.4 points where it fits inside its
// border, a longer one set just small enough to fit, down to 7 points.

#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>

#include "app/form8.h"
#include "platform/fonts.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

enum class Size { sheet, smaller, smallest };

// The values in the order setValues takes them, `text` in the slot of `label`.
void setOne(Form8& sheet, const QString& label, const QString& text) {
  const QStringList order = {QStringLiteral("Label3"),  QStringLiteral("Label4"),
                             QStringLiteral("Label6"),  QStringLiteral("Label9"),
                             QStringLiteral("Label12"), QStringLiteral("Label15")};
  QStringList values(order.size());
  values[order.indexOf(label)] = text;
  sheet.setValues(values[0], values[1], values[2], values[3], values[4], values[5]);
}

double widthAt(double points, const QString& text) {
  return QFontMetricsF(msPGothic(points)).horizontalAdvance(text);
}

}  // namespace

class Form8ValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void valueFitsInsideItsBorder_data();
  void valueFitsInsideItsBorder();
  void aShortValueAfterALongOneTakesTheSheetSize();
};

void Form8ValuesTest::valueFitsInsideItsBorder_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Size>("size");
  const struct {
    const char* row;
    const char* label;
    const char* text;
    Size size;
  } rows[] = {
      {"東京", "Label3", "東京", Size::sheet},
      {"音羽蒲郡", "Label4", "音羽蒲郡", Size::sheet},
      {"須坂長野東 as start", "Label3", "須坂長野東", Size::smaller},
      {"相良牧之原 as destination", "Label4", "相良牧之原", Size::smaller},
      {"speed", "Label6", "100", Size::sheet},
      {"a long typed speed", "Label6", "100000000000000000", Size::smallest},
      {"distance", "Label9", "351.2", Size::sheet},
      {"time", "Label12", "04:23", Size::sheet},
      {"toll", "Label15", " 7350", Size::sheet},
      // Its blanks count: centred at 11.4 points, its last 0 stood under the border.
      {"unusable section", "Label15", "   0 /   0", Size::smaller},
      {"empty", "Label15", "", Size::sheet},
  };
  for (const auto& row : rows)
    QTest::newRow(row.row) << QString::fromLatin1(row.label) << QString::fromUtf8(row.text)
                           << row.size;
}

void Form8ValuesTest::valueFitsInsideItsBorder() {
  QFETCH(QString, label);
  QFETCH(QString, text);
  QFETCH(Size, size);
  Form8 sheet;
  auto* value = sheet.findChild<QLabel*>(label);
  QVERIFY(value);
  const QRect box = value->geometry();
  setOne(sheet, label, text);

  QCOMPARE(value->text(), text);
  QCOMPARE(value->geometry(), box);
  const QFont font = value->font();
  QCOMPARE(font.families(), msPGothic(11.4).families());
  QVERIFY(!font.bold());
  const double points = font.pointSizeF();
  const int room = value->contentsRect().width();
  const QString seen = QStringLiteral("%1 points, %2 pixels wide in %3")
                           .arg(points)
                           .arg(widthAt(points, text))
                           .arg(room);
  switch (size) {
    case Size::sheet:
      QVERIFY2(qFuzzyCompare(points, 11.4), qPrintable(seen));
      QVERIFY2(widthAt(points, text) <= room, qPrintable(seen));
      break;
    case Size::smaller:
      // Just small enough: a tenth of a point more and it would not fit.
      QVERIFY2(points >= 7 && points < 11.4, qPrintable(seen));
      QVERIFY2(widthAt(points, text) <= room, qPrintable(seen));
      QVERIFY2(widthAt(points + 0.1, text) > room, qPrintable(seen));
      break;
    case Size::smallest:
      // Still too wide: cut, but never smaller than 7 points.
      QVERIFY2(qFuzzyCompare(points, 7.0), qPrintable(seen));
      QVERIFY2(widthAt(points, text) > room, qPrintable(seen));
      break;
  }
}

// The sheet stays loaded between prints; each print sets its values afresh.
void Form8ValuesTest::aShortValueAfterALongOneTakesTheSheetSize() {
  Form8 sheet;
  auto* destination = sheet.findChild<QLabel*>(QStringLiteral("Label4"));
  QVERIFY(destination);
  setOne(sheet, QStringLiteral("Label4"), QStringLiteral("相良牧之原"));
  QVERIFY(destination->font().pointSizeF() < 11.4);
  setOne(sheet, QStringLiteral("Label4"), QStringLiteral("東京"));
  QCOMPARE(destination->font().pointSizeF(), 11.4);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::Form8ValuesTest)
#include "form8_values_test.moc"
