#pragma once

#include <QObject>

namespace tavrino::test {

// Runs a Qt Test object offscreen (unless a platform is set) with the settings store
// pointed at a scratch folder, never at the user's own file.
int runUiTest(QObject& test, int argc, char** argv);

}  // namespace tavrino::test

#define TAVRINO_UI_TEST_MAIN(TestClass)                \
  int main(int argc, char** argv) {                    \
    TestClass test;                                    \
    return tavrino::test::runUiTest(test, argc, argv); \
  }
