#include "app/clist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/clist_messages.h"
#include "app/enter_key.h"
#include "app/named.h"
#include "checklist/list_count.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace tavrino {
namespace {

constexpr double kPoints = 11.4;
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);

void paint(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* b = named(new QPushButton(QString::fromUtf8(text), parent), QString::fromLatin1(name));
  b->setGeometry(place);
  b->setFont(msPGothic(kPoints));
  return b;
}

QString boxName(int k) {
  return k == 7 ? QStringLiteral("Txt7") : QStringLiteral("txt") + QString::number(k);
}

}  // namespace

CList::CList(Services& services, QWidget* parent)
    : PlacedDialog(services, QStringLiteral("Clist"),
                   kNoControlBox | Qt::MSWindowsFixedSizeDialogHint, CloseRequest::Ignored, parent),
      file_(services.listFiles) {
  setObjectName(QStringLiteral("CList"));
  setWindowTitle(QStringLiteral("Tavrino Check List"));
  setFont(msPGothic(9));
  paint(this, kWhite);
  buildControls();
  setTabOrder();
  enterPressesFocusedButton(*this);
  setFixedSize(clientSizeHolding(clientSize(9192, 5736), childrenRect()));

  LoadListNames();
  restorePosition();
  cboName->setFocus();
}

CList::~CList() = default;

void CList::buildControls() {
  Label1 = named(new QLabel(QStringLiteral("持ち物リスト名"), this), QStringLiteral("Label1"));
  Label1->setGeometry(twipsRect(360, 120, 1455, 255));
  Label1->setFont(msPGothic(kPoints));
  paint(Label1, kWhite);

  cboName = named(new QComboBox(this), QStringLiteral("cboName"));
  cboName->setGeometry(twipsRect(1920, 120, 2172, 276));
  // The wheel takes the focus first, so an edit is stored before the list changes.
  cboName->setFocusPolicy(Qt::WheelFocus);
  paint(cboName, kGrey);
  // Every entry is one line of the same height: the popup need not measure 32,767 of them.
  if (auto* entries = qobject_cast<QListView*>(cboName->view())) entries->setUniformItemSizes(true);
  connect(cboName, &QComboBox::currentIndexChanged, this, &CList::cboNameClick);

  for (int k = 1; k <= kItemCount; ++k) {
    const int column = (k - 1) / 10;
    const int row = (k - 1) % 10;
    QLineEdit* box = named(new QLineEdit(this), boxName(k));
    box->setGeometry(twipsRect(600 + 2520 * column, 720 + 480 * row, 1935, 300));
    paint(box, kGrey);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { Changed = -1; });
    txt[k - 1] = box;

    auto* tick = named(new QCheckBox(this), QStringLiteral("Check") + QString::number(k));
    tick->setGeometry(twipsRect(240 + 2520 * column, 720 + 480 * row, 255, 270));
    paint(tick, kWhite);
    tick->installEventFilter(this);
    Check[k - 1] = tick;
  }

  btnAdd = button(this, "btnAdd", "追加", twipsRect(8040, 2760, 732, 372));
  btnRemove = button(this, "btnRemove", "削除", twipsRect(8040, 3360, 732, 372));
  Command1 = button(this, "Command1", "印刷", twipsRect(8040, 3960, 732, 372));
  Command2 = button(this, "Command2", "戻る", twipsRect(7920, 4920, 975, 375));
  connect(btnAdd, &QPushButton::clicked, this, &CList::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &CList::btnRemoveClick);
  connect(Command1, &QPushButton::clicked, this, &CList::Command1Click);
  connect(Command2, &QPushButton::clicked, this, &CList::Command2Click);
  for (QWidget* w : {static_cast<QWidget*>(cboName), static_cast<QWidget*>(btnAdd),
                     static_cast<QWidget*>(btnRemove), static_cast<QWidget*>(Command1),
                     static_cast<QWidget*>(Command2)})
    w->installEventFilter(this);
}

// cboName, the boxes, "戻る", "追加", "削除", "印刷", the ticks.
void CList::setTabOrder() {
  std::vector<QWidget*> order{cboName};
  order.insert(order.end(), txt.begin(), txt.end());
  order.insert(order.end(), {Command2, btnAdd, btnRemove, Command1});
  order.insert(order.end(), Check.begin(), Check.end());
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool CList::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusOut: {
      // Only a move to another control of the window is leaving the box; a window or a
      // popup coming in front is not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          std::find(txt.begin(), txt.end(), watched) != txt.end())
        SaveList();
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // The click whose focus change met a failed save does nothing more.
      if (clickSpent_) return true;
      break;
    default:
      break;
  }
  return PlacedDialog::eventFilter(watched, event);
}

bool CList::isListShown() const { return cboName->currentIndex() >= 0; }

// What the window says while it loads comes before it is shown or placed: over the window
// that opens it.
QWidget& CList::boxOwner() {
  QWidget* opener = parentWidget();
  return isVisible() || !opener ? *this : *opener;
}

void CList::tell(const QString& text, int style, const QString& title) {
  services_.boxes.show(boxOwner(), text, style, title);
}

void CList::report(ListAction action, const FileError& error, const QString& name) {
  if (error.isFinal()) writesRefused_ = true;
  tell(listFileFailure(action, error, name), kStyleExclamation, QStringLiteral("エラー"));
}

// At load and at the end of a removal: the names in record order, nothing selected.
void CList::LoadListNames() {
  // At the end of a removal the file is open already, and what opening it said stands.
  const bool opening = !file_.isOpen();
  if (opening) {
    if (const FileError error = file_.open()) {
      report(ListAction::Load, error);
      loaded_ = false;
      return;
    }
  }
  std::vector<std::string> names;
  const FileError readError = file_.readNames(names);
  if (opening) tellWhatOpeningFound(readError ? std::vector<std::string>{} : names);
  if (readError) {
    // Shown already: this load ends a removal.
    report(isVisible() ? ListAction::Reload : ListAction::Load, readError);
    file_.close();
    loaded_ = false;
    ListCount = 0;
    return;
  }
  ListCount = static_cast<std::int16_t>(file_.lists());
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names) entries.append(toQString(name));
  listNames(entries);
}

// A scratch copy taken back, and more lists than a count can give. names are those read,
// none where they could not be.
void CList::tellWhatOpeningFound(const std::vector<std::string>& names) {
  if (file_.recovered()) {
    // The last record is listed, with its name, wherever the copy ends inside it.
    std::optional<QString> partialLast;
    if (file_.lastRecordPartial() && names.size() == file_.records())
      partialLast = toQString(names.back());
    tell(scratchCopyTakenBack(file_.records(), partialLast), kStyleExclamation,
         QStringLiteral("注意"));
  }
  if (file_.records() > static_cast<std::uint64_t>(kMaxLists))
    tell(messageLines({QStringLiteral("CLIST.DAT には 32767 件より多くのリストがあります。"),
                       QStringLiteral("最初の 32767 件のリストだけを表示します。ほかのリストも"
                                      "ファイルに残ります。")}),
         kStyleExclamation, QStringLiteral("注意"));
}

bool CList::AddList(const QString& title, std::int16_t& index) {
  ListRecord record;
  record.name = toStdString(title);
  if (const FileError error = file_.append(record)) {
    report(ListAction::Add, error, title);
    if (!error.tookPlace()) return false;
  }
  index = ListCount;
  ++ListCount;
  listNames({toQString(fitToWidth(record.name, kNameWidth))});
  Changed = 0;
  return true;
}

void CList::ShowList(std::int16_t index) {
  ListRecord record;
  if (const FileError error = file_.read(index, record)) {
    report(ListAction::Show, error, cboName->itemText(index));
    showNoList();
    return;
  }
  CurList = index;
  cboName->setCurrentIndex(index);  // runs the list choice when the entry changes
  if (cboName->currentIndex() != index) return;
  // The caret at the start of each item, as a box takes its new text: typing then goes
  // in front of the padding blanks, within the item's width.
  for (int k = 0; k < kItemCount; ++k) {
    txt[k]->setText(toQString(record.items[k]));
    txt[k]->setCursorPosition(0);
  }
  Changed = 0;
}

// Once a write is refused for good, the box said so: the edit stays in its box, unsaved,
// and leaving it says nothing more.
void CList::SaveList() {
  if (Changed != -1 || !isListShown() || writesRefused_) return;
  ListRecord record;
  record.name = toStdString(cboName->currentText());
  for (int k = 0; k < kItemCount; ++k) record.items[k] = toStdString(txt[k]->text());
  if (const FileError error = file_.write(CurList, record)) {
    // The click that took the focus does nothing more. Unless written all the same, the
    // edit stays in its box, unsaved, and the next time a box is left the save is tried
    // again where a retry can mend it.
    report(ListAction::Save, error, cboName->currentText());
    clickSpent_ = true;
    QTimer::singleShot(0, this, [this] { clickSpent_ = false; });
    if (!error.tookPlace()) return;
  }
  Changed = 0;
}

// Adds names at the end of cboName. A combo box filled while empty selects its first entry:
// the selection stays as it was, and the list choice stays out of it.
void CList::listNames(const QStringList& names) {
  const QSignalBlocker quiet(cboName);
  const int selected = cboName->currentIndex();
  cboName->addItems(names);
  cboName->setCurrentIndex(selected);
}

void CList::showNoList() {
  {
    const QSignalBlocker quiet(cboName);
    cboName->setCurrentIndex(-1);
  }
  for (QLineEdit* box : txt) box->clear();
}

// The list choice, for a real choice only: emptying the list reports no entry.
void CList::cboNameClick(int index) {
  if (index < 0) return;
  ShowList(static_cast<std::int16_t>(index));
  txt[0]->setFocus();
  for (QCheckBox* tick : Check) tick->setChecked(false);
}

void CList::btnAddClick() {
  if (ListCount >= kMaxLists) {
    tell(messageLines({QStringLiteral("リストは 32767 件までしか作れません。"),
                       QStringLiteral("リストを追加できません。")}),
         kStyleExclamation, QStringLiteral("注意"));
    return;
  }
  const QString title =
      services_.inputs.ask(*this, QStringLiteral("リストのタイトルを入力してください"));
  if (title.isEmpty()) return;
  std::int16_t index = 0;
  if (AddList(title, index)) ShowList(index);
}

void CList::btnRemoveClick() {
  if (!isListShown()) return;
  if (services_.boxes.show(*this, QStringLiteral("表示中のリストを削除してもよいですか"),
                           kStyleOkCancel | kStyleExclamation,
                           QStringLiteral("削除")) == kButtonCancel)
    return;
  if (const FileError error = file_.remove(CurList)) {
    report(ListAction::Remove, error);
    if (!error.tookPlace()) return;
  }
  cboName->clear();
  LoadListNames();
  for (QLineEdit* box : txt) box->clear();
  cboName->setFocus();
}

void CList::Command1Click() {
  if (!services_.printer.printWidget(*this))
    tell(QStringLiteral("フォームの印刷ができません。"), kStylePlain, {});
}

void CList::Command2Click() {
  if (const FileError error = file_.close()) report(ListAction::Close, error);
  unload();
}

}  // namespace tavrino
