#include "app/guide_dialog.h"

#include <QLabel>
#include <algorithm>

#include "app/enter_key.h"
#include "pictures/facility_pictures.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace tavrino {
namespace {

using areas::Border;

Qt::WindowFlags frameFlags(Border border) {
  switch (border) {
    case Border::fixedDialog:
      return Qt::Dialog | kNoControlBox | Qt::MSWindowsFixedSizeDialogHint;
    case Border::fixedToolWindow:
      // Transient for the main window, a utility window that task bars leave out.
      return Qt::Tool | kNoControlBox;
    case Border::sizable:
      break;
  }
  return Qt::Dialog | kNoControlBox;
}

QColor colour(const areas::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QRect place(const areas::Twips& twips) {
  return twipsRect(twips.left, twips.top, twips.width, twips.height);
}

void addLabel(QWidget& window, const areas::GuideLabel& entry) {
  auto* label = new QLabel(toQString(entry.text), &window);
  label->setObjectName(toQString(entry.name));
  label->setGeometry(place(entry.place));
  label->setFont(msPGothic(entry.font.points, entry.font.bold));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (!entry.colour.system) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour(entry.colour.rgb));
    label->setPalette(palette);
  }
  if (entry.framed) {
    // A black line round coloured text: a plain frame would take the text's colour.
    label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    label->setAlignment(Qt::AlignCenter);
  } else {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  // A face wider than the designed one must not cut the text.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

}  // namespace

GuideDialog::GuideDialog(Services& services, const areas::GuideTable& table, QWidget* parent)
    : PlacedDialog(services, toQString(table.frame.section), frameFlags(table.frame.border),
                   CloseRequest::Unloads, parent),
      table_(table) {
  const areas::GuideFrame& frame = table.frame;
  setObjectName(toQString(frame.section));
  setWindowTitle(toQString(frame.caption));
  // Without an icon of its own a window shows the program's.
  if (frame.saIcon) setWindowIcon(pictures::saIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour(frame.background));
  // Buttons keep the grey face of the system's buttons.
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  setPalette(palette);
  setAutoFillBackground(true);

  for (const areas::GuideLabel& label : table.labels) addLabel(*this, label);

  Command1 = new QPushButton(toQString(frame.closeCaption), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(place(frame.closePlace));
  Command1->setFont(msPGothic(frame.closeFont.points, frame.closeFont.bold));
  connect(Command1, &QPushButton::clicked, this, &GuideDialog::unload);
}

void GuideDialog::settle() {
  enterPressesFocusedButton(*this);
  const areas::GuideFrame& frame = table_.frame;
  // Grown where a control would lie under the frame, such as a close button near the bottom.
  const QSize client =
      clientSizeHolding(clientSize(frame.outerWidth, frame.outerHeight), childrenRect());
  if (frame.border == Border::sizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
  restorePosition();
}

}  // namespace tavrino
