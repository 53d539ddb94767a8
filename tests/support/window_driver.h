#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/tavrino.h"
#include "support/fakes.h"

namespace tavrino::test {

// The main window over test doubles (or a real printer), driven the way a user drives it.
class MainWindowDriver {
 public:
  explicit MainWindowDriver(Printer* printer = nullptr)
      : services{fakes.boxes, fakes.settings, printer ? *printer : fakes.printer, fakes.inputs,
                 fakes.listFiles},
        window(std::make_unique<tavrino>(services)) {}

  template <typename T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QComboBox* list(const char* name) const { return control<QComboBox>(name); }
  QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
  QAction* action(const char* name) const { return control<QAction>(name); }

  void chooseChuo() const { control<QRadioButton>("SSOption1")->click(); }
  void chooseTomei() const { control<QRadioButton>("SSOption2")->click(); }
  // A pick in a drop-down list, as the user makes it.
  void pick(const char* listName, const QString& text) const {
    QComboBox* combo = list(listName);
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) qFatal("no item %s", qUtf8Printable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  void typeSpeed(const QString& text) const { list("list3")->setEditText(text); }
  void run() const { control<QPushButton>("SSCommand1")->click(); }
  // A whole query and "実行": road "chuo", "tomei" or none; empty names are not picked.
  void ask(const QString& road, const QString& start, const QString& destination,
           const QString& speed) const {
    if (road == QLatin1String("chuo")) chooseChuo();
    if (road == QLatin1String("tomei")) chooseTomei();
    if (!start.isEmpty()) pick("list1", start);
    if (!destination.isEmpty()) pick("list2", destination);
    typeSpeed(speed);
    run();
  }
  QString text(const char* name) const { return box(name)->text(); }

  FakeServices fakes;
  Services services;
  std::unique_ptr<tavrino> window;
};

}  // namespace tavrino::test
