// Drop-down lists open a popup of a few rows, not one as tall as the screen.

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>
#include <memory>

#include "app/clist.h"
#include "checklist/list_file.h"
#include "checklist/list_record.h"
#include "support/window_driver.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// Opens list's popup with entry `current` chosen and checks it: no taller than its row
// limit, with the chosen entry in view.
void checkPopup(QComboBox& list, int current) {
  list.setCurrentIndex(current);
  list.showPopup();
  QAbstractItemView* view = list.view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  const int rows = list.maxVisibleItems();
  const int row = view->sizeHintForRow(0);
  QVERIFY(list.count() > rows);
  const int shown = view->viewport()->height();
  const QRect chosen = view->visualRect(view->model()->index(current, 0));
  list.hidePopup();
  QVERIFY2(shown <= rows * row,
           qPrintable(QStringLiteral("%1 px of rows shown, %2 rows of %3 px allowed")
                          .arg(shown)
                          .arg(rows)
                          .arg(row)));
  QVERIFY(view->viewport()->rect().contains(chosen));
}

}  // namespace

class DropDownsTest : public QObject {
  Q_OBJECT

 private slots:
  void interchangeListsKeepTheirRowLimit();
  void listNamesKeepTheirRowLimit();
};

void DropDownsTest::interchangeListsKeepTheirRowLimit() {
  MainWindowDriver main;
  main.window->show();
  main.chooseChuo();
  checkPopup(*main.list("list1"), 30);
  checkPopup(*main.list("list2"), 41);
}

void DropDownsTest::listNamesKeepTheirRowLimit() {
  FakeServices fakes;
  std::string file;
  for (int n = 0; n < 300; ++n) {
    ListRecord record;
    record.name = "L" + std::to_string(n);
    const RecordBytes bytes = encodeRecord(record);
    file.append(bytes.data(), bytes.size());
  }
  fakes.listFiles.put(kListFileName, file);
  CList checklist(fakes.services);
  checklist.show();
  checkPopup(*checklist.findChild<QComboBox*>(QStringLiteral("cboName")), 150);
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::DropDownsTest)
#include "drop_downs_test.moc"
