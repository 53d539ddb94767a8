#include "app/sapa_window.h"

#include <QStringList>

#include "pictures/facility_pictures.h"
#include "platform/annai_box.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace tavrino {

sapaWindow::sapaWindow(Services& services, const areas::GuideTable& table, QWidget* parent)
    : GuideDialog(services, table, parent) {
  // Made after the labels, so they stand above any label that reaches over them.
  for (const areas::sisetuButton& entry : table.buttons) {
    auto* button = new QPushButton(this);
    button->setObjectName(toQString(entry.name));
    button->setGeometry(
        twipsRect(entry.place.left, entry.place.top, entry.place.width, entry.place.height));
    // The picture scaled to the face inside the button's bevel.
    const QSize face = button->size() - QSize(4, 4);
    button->setIcon(QIcon(pictures::facility(entry.kind, face)));
    button->setIconSize(face);
    connect(button, &QPushButton::clicked, this, [this, &entry] { showFacts(entry); });
  }
  settle();
}

void sapaWindow::showFacts(const areas::sisetuButton& button) {
  QStringList lines;
  for (std::string_view line : button.boxLines()) lines << toQString(line);
  annaiBox(services_.boxes, *this, toQString(button.title), lines);
}

}  // namespace tavrino
