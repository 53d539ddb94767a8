/*
 * Stands in for message boxes, settings, printing and input boxes by recording each call in public
 * members and answering from values the test has set beforehand.
 */
#include "support/fakes.h"

namespace tavrino::test {
namespace {

// read and write both build their key here, so a value is found again only under the same three
// parts.
QString path(const QString& application, const QString& section, const QString& key) {
  return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

}  // namespace

int FakeMessageBoxes::show(QWidget& owner, const QString& text, int style, const QString& title) {
  shown.append({text, style, title, &owner});
  // Answers are used up in order, one for each box.
  return answers.isEmpty() ? kButtonOk : answers.takeFirst();
}

QString MemorySettingsStore::read(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue) {
  // A missing key gives the default without storing it.
  return values.value(path(application, section, key), defaultValue);
}

void MemorySettingsStore::write(const QString& application, const QString& section,
                                const QString& key, const QString& value) {
  values.insert(path(application, section, key), value);
  ++writes;
}

bool FakePrinter::printWidget(QWidget& widget) {
  // Set even when printing is made to fail, while printed counts successes only.
  last = &widget;
  if (succeed) ++printed;
  return succeed;
}

QString FakeInputBoxes::ask(QWidget& owner, const QString& prompt, const QString& title,
                            const QString& defaultText) {
  asked.append({prompt, title, defaultText, &owner});
  return answers.isEmpty() ? QString() : answers.takeFirst();
}

}  // namespace tavrino::test
