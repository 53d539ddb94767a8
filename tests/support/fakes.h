#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/input_boxes.h"
#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/memory_list_files.h"

namespace tavrino::test {

// One message box as the program asked for it, and the window it opened over.
struct Box {
  QString text;
  int style;
  QString title;
  const QWidget* owner = nullptr;
  friend bool operator==(const Box&, const Box&) = default;
};

// Records every box and answers with the next scripted button (OK when none is left).
class FakeMessageBoxes final : public MessageBoxes {
 public:
  int show(QWidget& owner, const QString& text, int style, const QString& title) override;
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

// One input box as the program asked for it.
struct InputBox {
  QString prompt;
  QString title;
  QString defaultText;
  const QWidget* owner = nullptr;
  friend bool operator==(const InputBox&, const InputBox&) = default;
};

// Records every input box and answers with the next scripted text (Cancel, the empty
// text, when none is left).
class FakeInputBoxes final : public InputBoxes {
 public:
  QString ask(QWidget& owner, const QString& prompt, const QString& title,
              const QString& defaultText) override;
  QList<InputBox> asked;
  QStringList answers;
};

// All the doubles, ready to hand to a window.
struct FakeServices {
  FakeMessageBoxes boxes;
  MemorySettingsStore settings;
  FakePrinter printer;
  FakeInputBoxes inputs;
  MemoryListFiles listFiles;
  Services services{boxes, settings, printer, inputs, listFiles};
};

}  // namespace tavrino::test
