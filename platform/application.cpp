/*
 * Gives the application its names, its style and Qt's Japanese texts, in one call on the
 * application object.
 */
#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/app_style.h"

namespace tavrino {

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Tavrino"));
  QApplication::setOrganizationName(QStringLiteral("Tavrino"));
  QApplication::setStyle(new AppStyle);
  // A Japanese program: Japanese whatever the locale says.
  auto* translator = new QTranslator(&application);
  // A translator that loaded lives on as the application's child; one that found no file is
  // deleted at once instead of lingering until exit.
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace tavrino
