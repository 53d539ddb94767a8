#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace tavrino::test {

// One message box as the program asked for it.
struct Box {
  QString text;
  int style;
  QString title;
  friend bool operator==(const Box&, const Box&) = default;
};

// Records every box and answers with the next scripted button (OK when none is left).
class FakeMessageBoxes final : public MessageBoxes {
 public:
  int show(const QString& text, int style, const QString& title) override;
  QList<Box> shown;
  QList<int> answers;
};

class MemorySettingsStore final : public SettingsStore {
 public:
  QString read(const QString& application, const QString& section, const QString& key,
               const QString& defaultValue) override;
  void write(const QString& application, const QString& section, const QString& key,
             const QString& value) override;
  // "application/section/key" -> value
  QMap<QString, QString> values;
  int writes = 0;
};

class FakePrinter final : public Printer {
 public:
  bool printWidget(QWidget& widget) override;
  bool succeed = true;
  int printed = 0;
  QWidget* last = nullptr;
};

// All three doubles, ready to hand to a window.
struct FakeServices {
  FakeMessageBoxes boxes;
  MemorySettingsStore settings;
  FakePrinter printer;
  Services services{boxes, settings, printer};
};

}  // namespace tavrino::test
