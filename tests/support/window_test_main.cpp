/*
 * Starts a Qt application for one test object, runs it and returns QTest's result.
 */
#include "support/window_test_main.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/application.h"

namespace tavrino::test {

int runUiTest(QObject& test, int argc, char** argv) {
  // Has to come before QApplication, whose constructor loads the platform plugin.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  setUpApplication(application);
  QTemporaryDir scratch;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
  return QTest::qExec(&test, argc, argv);
}

}  // namespace tavrino::test
