#include <QComboBox>

#include "app/cymap.h"
#include "app/tavrino.h"
#include "map/trip_marks.h"
#include "platform/text.h"

namespace tavrino {

// A fresh map each time, so only this trip's start and destination are marked.
void tavrino::showMap() {
  cymap window(services_, this);
  for (const int mark :
       tripMarks(toStdString(list1->currentText()), toStdString(list2->currentText())))
    window.fillMark(mark);
  window.exec();
}

}  // namespace tavrino
