// Printing where nothing can print: CupsPrinter says so, and the main window shows its one
// box and goes on. No server at all needs nothing; the other cases use private cupsds of
// their own (the cupsd_no_default and cupsd_refusing fixtures).

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "print/print_query.h"
#include "print/private_cupsd.h"
#include "support/window_test_main.h"

namespace tavrino::test {

class NoPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void printFails_data();
  void printFails();

 private:
  QTemporaryDir scratch_;
};

void NoPrinterTest::printFails_data() {
  QTest::addColumn<QString>("fixture");
  // A socket path that does not exist fails at once, where an unreachable host would not.
  QTest::newRow("no server") << QString();
  QTest::newRow("no default destination") << QStringLiteral("cupsd_no_default");
  // The case Qt's own CUPS engine reports as printed.
  QTest::newRow("default destination refuses the job") << QStringLiteral("cupsd_refusing");
}

void NoPrinterTest::printFails() {
  QFETCH(QString, fixture);
  QString server = scratch_.filePath(QStringLiteral("no-cupsd/cups.sock"));
  if (!fixture.isEmpty()) {
    const PrivateCupsd cupsd = PrivateCupsd::read(fixture);
    if (!cupsd.skipReason.isEmpty()) QSKIP(qPrintable(cupsd.skipReason));
    QVERIFY2(!cupsd.server.isEmpty(), "the private cupsd fixture left no socket");
    server = cupsd.server;
  }
  useCupsServer(server, scratch_.path());

  QWidget widget;
  widget.resize(200, 100);
  QVERIFY(!CupsPrinter().printWidget(widget));

  CupsPrinter printer;
  MainWindowDriver main(&printer);
  main.action("mnuPrint")->trigger();
  const QList<Box> failure{
      {QStringLiteral("フォームの印刷ができません。"), 0, QString(), main.window.get()}};
  QCOMPARE(main.fakes.boxes.shown, failure);
  // The window goes on: a query runs as before and asks nothing.
  askTokyoToNagoya(main);
  QCOMPARE(main.text("Text2"), QStringLiteral("325.5"));
  QCOMPARE(main.fakes.boxes.shown.size(), 1);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::NoPrinterTest)
#include "no_printer_test.moc"
