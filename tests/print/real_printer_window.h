#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/tavrino.h"
#include "platform/cups_printer.h"
#include "support/fakes.h"

namespace tavrino::test {

// The main window with the real printer and test doubles for boxes and settings.
struct RealPrinterWindow {
  FakeServices fakes;
  CupsPrinter printer;
  Services services{fakes.boxes, fakes.settings, printer};
  tavrino window{services};

  template <typename T>
  T* control(const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
  }

  // 東京 to 名古屋 on the Tomei at 80 km/h, as a user asks it; the distance it shows.
  QString runTokyoToNagoya() {
    control<QRadioButton>("SSOption2")->click();
    pick("list1", QStringLiteral("東京"));
    pick("list2", QStringLiteral("名古屋"));
    control<QComboBox>("list3")->setEditText(QStringLiteral("80"));
    control<QPushButton>("SSCommand1")->click();
    return control<QLineEdit>("Text2")->text();
  }

  void print() { control<QAction>("mnuPrint")->trigger(); }

 private:
  void pick(const char* name, const QString& text) {
    auto* list = control<QComboBox>(name);
    const int index = list->findText(text, Qt::MatchExactly);
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
};

}  // namespace tavrino::test
