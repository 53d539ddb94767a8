#pragma once

class QApplication;

namespace tavrino {

// What every run of the windows needs before the first window is made, the program's and
// the tests' alike: the names the settings store files under, the program's style, its
// Japanese face as the default font, and Qt's own Japanese words for what the program does
// not word itself. Without the translation file those keep their English words.
void setUpApplication(QApplication& application);

}  // namespace tavrino
