/*
 * Keeps text values in one INI file per application. Each read or write opens its own QSettings on
 * the same scope and organisation, so calls share nothing but the stored file, and a write is
 * flushed at the latest when its QSettings is destroyed.
 */
#include "platform/settings_store.h"

#include <QSettings>

namespace tavrino {
namespace {

// QSettings takes the slash as a group separator, so section becomes a group in the INI file.
QString keyPath(const QString& section, const QString& key) {
  return section + QLatin1Char('/') + key;
}

}  // namespace

QString QtSettingsStore::read(const QString& application, const QString& section,
                              const QString& key, const QString& defaultValue) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavrino"),
                     application);
  const QVariant value = settings.value(keyPath(section, key));
  // An entry stored as empty text is valid and comes back empty; the default stands in for a
  // missing key.
  return value.isValid() ? value.toString() : defaultValue;
}

void QtSettingsStore::write(const QString& application, const QString& section, const QString& key,
                            const QString& value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavrino"),
                     application);
  settings.setValue(keyPath(section, key), value);
}

}  // namespace tavrino
