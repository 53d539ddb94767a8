#pragma once

class QApplication;

namespace tavrino {

// What every run of the windows needs before the first window is made, the program's and
// the tests' alike: the names the settings store files under, the program's style, and
// Qt's own Japanese words for its standard buttons ("キャンセル"). Without the translation
// file the buttons keep their English words.
void setUpApplication(QApplication& application);

}  // namespace tavrino
