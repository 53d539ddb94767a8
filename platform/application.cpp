#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/app_style.h"
#include "platform/fonts.h"

namespace tavrino {

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Tavrino"));
  QApplication::setOrganizationName(QStringLiteral("Tavrino"));
  QApplication::setStyle(new AppStyle);
  // Texts that no window sets a face for (the boxes, the menus) in the program's Japanese
  // face: the platform's default sans has no kana, and digits beside kana would change face.
  QApplication::setFont(msPGothic(9));
  // A Japanese program: Japanese whatever the locale says.
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace tavrino
