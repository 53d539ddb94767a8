/*
 * Builds the main window and joins its controls to the commands. The constructor makes the menus,
 * the toolbar and the body, and most menu entries share a slot with a toolbar button, so either
 * way in runs the same code. Choosing a road fills the lists, picking a start or destination
 * empties the result boxes, and "実行" hands the controls themselves to runRouteCommand, which
 * writes the results back into them. Printing, usage and the about window read or open what they
 * need on demand. The window's position is loaded at the end of construction and saved in
 * closeEvent.
 */
#include "app/tavrino.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>

#include "app/enter_key.h"
#include "app/form5.h"
#include "app/form8.h"
#include "app/named.h"
#include "app/route_command.h"
#include "common/ic_list.h"
#include "pictures/drawn_icon.h"
#include "pictures/picture_box.h"
#include "pictures/pictures.h"
#include "platform/annai_box.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "platform/window_position.h"

namespace tavrino {
namespace {

// Loading and saving the position must use the same section, so both take it from here.
const QString kSection = QStringLiteral("tavrino");
constexpr double kBodyPoints = 11.4;

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place,
              bool red = false) {
  auto* l = named(new QLabel(text, parent), name);
  l->setGeometry(place);
  l->setFont(msPGothic(kBodyPoints, true));
  if (red) l->setStyleSheet(QStringLiteral("color: #ff0000;"));
  return l;
}

QPushButton* pictureButton(QWidget* parent, const char* name, const Drawing& picture, QRect place) {
  auto* button = named(new QPushButton(parent), name);
  button->setGeometry(place);
  button->setIcon(drawnIcon(picture));
  // Shown at the picture's own size unless the button, less 4 pixels each way, is smaller; width
  // and height are limited separately. A 24 x 24 picture on a 25 x 25 button is shown at 21 x 21.
  button->setIconSize(picture.size.toSize().boundedTo(place.size() - QSize(4, 4)));
  return button;
}

QLineEdit* resultBox(QWidget* parent, const char* name, QRect place, Qt::Alignment alignment) {
  auto* box = named(new QLineEdit(parent), name);
  box->setGeometry(place);
  // Callers give only the horizontal alignment; the vertical part is added here.
  box->setAlignment(alignment | Qt::AlignVCenter);
  box->setFont(msPGothic(9.75));
  return box;
}

QComboBox* interchangeList(QWidget* parent, const char* name, QRect place, bool editable) {
  auto* list = named(new QComboBox(parent), name);
  list->setGeometry(place);
  list->setFont(msPGothic(kBodyPoints));
  list->setEditable(editable);
  // Enter in the edit field would otherwise append the typed text as a new item; this keeps the
  // list to the items it was filled with.
  if (editable) list->setInsertPolicy(QComboBox::NoInsert);
  list->setMaxVisibleItems(12);
  return list;
}

// Appends to what the list holds, so the caller clears it first. Adding the first item to an empty
// combo box makes that item current, hence the reset to -1 at the end: nothing counts as chosen
// until the user picks.
template <std::size_t N>
void fill(QComboBox* list, const std::array<std::string_view, N>& items) {
  for (std::string_view item : items) list->addItem(toQString(item));
  list->setCurrentIndex(-1);
}

}  // namespace

tavrino::tavrino(Services& services, QWidget* parent) : QMainWindow(parent), services_(services) {
  setObjectName(QStringLiteral("tavrino"));
  setWindowTitle(QStringLiteral("Tavrino"));
  setWindowIcon(pictures::carIcon());
  // CustomizeWindowHint drops the default decorations, leaving those named here: a title and a
  // close button, but no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
  setAutoFillBackground(true);

  // The menus come first because the menu bar's height hint, read below, depends on its entries.
  buildMenus();
  auto* client = new QWidget(this);
  // Sized before the build steps, since buildToolbar takes the width of its strip from the client.
  client->resize(clientSize(7836, 5208, true));
  buildToolbar(client);
  buildBody(client);
  // The outer size holds below a menu bar of the typical height; a menu bar of another
  // height gives or takes the difference from the body, the window keeping its size.
  const QSize designed = clientSizeHolding(client->size(), client->childrenRect());
  // Positive when the menu bar is lower than kFrameMenu, negative when it is higher: a bar 6
  // pixels higher gives -6, which takes 6 pixels from the body. The second clientSizeHolding call
  // then checks the changed height against the controls again.
  const int menuDifference = kFrameMenu - menuBar()->sizeHint().height();
  client->setFixedSize(
      clientSizeHolding(designed + QSize(0, menuDifference), client->childrenRect()));
  setCentralWidget(client);
  // Ties the window to its layout's size hint, which follows the client's fixed size, so the user
  // cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  enterPressesFocusedButton(*this);

  Timer1 = named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &tavrino::showTime);
  // The first tick comes one interval after the start, so the clock is blank until then. It shows
  // only hours and minutes; ticking each second keeps a change of minute from showing late.
  Timer1->start();

  // Done last, when the window has its final size.
  LoadPosition(*this, services_.settings, kSection);
}

// The controls, the timer and the print sheet all descend from this window, so Qt deletes them
// with it. The services are only referenced and must outlive it.
tavrino::~tavrino() = default;

void tavrino::buildToolbar(QWidget* client) {
  Picture2 = named(new QWidget(client), "Picture2");
  Picture2->setGeometry(0, 0, client->width(), px(735));

  // Holds a pointer to the member as well as the look, so one loop can both make each button and
  // store it in its field.
  struct ToolButton {
    QPushButton* tavrino::*member;
    const char* name;
    Drawing (*picture)();
    QRect place;
  };
  const ToolButton buttons[] = {
      {&tavrino::SSCommand3, "SSCommand3", pictures::rucksack, twipsRect(120, 120, 375, 375)},
      {&tavrino::SSCommand4, "SSCommand4", pictures::saMark, twipsRect(600, 120, 375, 375)},
      {&tavrino::SSCommand5, "SSCommand5", pictures::paMark, twipsRect(960, 120, 375, 375)},
      {&tavrino::SSCommand6, "SSCommand6", pictures::printer, twipsRect(1440, 120, 375, 375)},
      {&tavrino::SSCommand7, "SSCommand7", pictures::japanMap, twipsRect(1920, 120, 372, 372)},
      {&tavrino::SSCommand8, "SSCommand8", pictures::telephone, twipsRect(2400, 120, 372, 372)},
  };
  for (const ToolButton& button : buttons)
    this->*button.member = pictureButton(Picture2, button.name, button.picture(), button.place);
  // The connections must follow the loop, which sets the pointers; before it they are null.
  connect(SSCommand3, &QPushButton::clicked, this, &tavrino::showChecklist);
  connect(SSCommand4, &QPushButton::clicked, this, &tavrino::showServiceAreas);
  connect(SSCommand5, &QPushButton::clicked, this, &tavrino::showParkingAreas);
  connect(SSCommand6, &QPushButton::clicked, this, &tavrino::printSheet);
  connect(SSCommand7, &QPushButton::clicked, this, &tavrino::showMap);
  connect(SSCommand8, &QPushButton::clicked, this, &tavrino::showTrafficInfo);

  // Radio buttons with the same parent exclude each other, so the group box makes the two roads
  // alternatives. Neither starts checked.
  Frame1 = named(new QGroupBox(QStringLiteral("Tavrino"), Picture2), "Frame1");
  Frame1->setGeometry(twipsRect(3240, 0, 3375, 615));
  SSOption1 = named(new QRadioButton(QStringLiteral("中央自動車道"), Frame1), "SSOption1");
  SSOption1->setGeometry(twipsRect(240, 240, 1335, 255));
  SSOption2 = named(new QRadioButton(QStringLiteral("東名高速道路"), Frame1), "SSOption2");
  SSOption2->setGeometry(twipsRect(1800, 240, 1335, 255));
  Frame1->setFont(msPGothic(9));
  for (QRadioButton* option : {SSOption1, SSOption2}) {
    option->setFont(msPGothic(9));
    // Wider faces than the designed one must not cut the caption.
    option->resize(option->size().expandedTo(option->sizeHint()));
  }
  // clicked, unlike toggled, does not fire for the option that loses its mark, so one choice runs
  // chooseRoad once. It does fire when the checked road is clicked again, which resets the query.
  connect(SSOption1, &QRadioButton::clicked, this, [this] { chooseRoad(true); });
  connect(SSOption2, &QRadioButton::clicked, this, [this] { chooseRoad(false); });

  tokei = named(new QLabel(Picture2), "tokei");
  tokei->move(twipsPoint(6960, 240));
  tokei->setFont(timesNewRoman(9.6));
  // A label paints no background by default; without this the black of the palette would not show.
  tokei->setAutoFillBackground(true);
  QPalette clock;
  clock.setColor(QPalette::Window, Qt::black);
  clock.setColor(QPalette::WindowText, Qt::cyan);
  tokei->setPalette(clock);
  tokei->adjustSize();
}

void tavrino::buildBody(QWidget* client) {
  label(client, "syuppatu", QStringLiteral("出発点"), twipsRect(1200, 840, 855, 255), true);
  list1 = interchangeList(client, "list1", twipsRect(600, 1200, 2415, 345), false);
  // The road fills its box, as it was drawn to.
  auto* picture1 = named(new PictureBox(pictures::road(), client), "Picture1");
  picture1->setGeometry(twipsRect(3480, 1080, 936, 456));
  label(client, "toucyaku", QStringLiteral("到着点"), twipsRect(5640, 840, 855, 255), true);
  list2 = interchangeList(client, "list2", twipsRect(4920, 1200, 2295, 345), false);
  label(client, "jisoku", QStringLiteral("平均時速 ="), twipsRect(1920, 2040, 1335, 255), true);
  list3 = interchangeList(client, "list3", twipsRect(3360, 1920, 1215, 345), true);
  label(client, "kiro1", QStringLiteral("Km"), twipsRect(4920, 2040, 495, 375));
  label(client, "kyori", QStringLiteral("距離"), twipsRect(1200, 2760, 615, 255));
  Text2 = resultBox(client, "Text2", twipsRect(2160, 2640, 735, 330), Qt::AlignRight);
  label(client, "kiro2", QStringLiteral("Km"), twipsRect(3000, 2760, 495, 375));
  label(client, "syasyu", QStringLiteral("普通車"), twipsRect(4800, 3000, 1335, 255));
  label(client, "jikan", QStringLiteral("時間"), twipsRect(1200, 3480, 615, 255));
  Text3 = resultBox(client, "Text3", twipsRect(2160, 3360, 735, 330), Qt::AlignRight);
  label(client, "ryoukin", QStringLiteral("料金"), twipsRect(3720, 3480, 615, 255));
  Text4 = resultBox(client, "Text4", twipsRect(4440, 3360, 1455, 330), Qt::AlignHCenter);
  label(client, "yen", QStringLiteral("円"), twipsRect(6120, 3480, 255, 255));

  SSCommand1 = named(new QPushButton(QStringLiteral("実行"), client), "SSCommand1");
  SSCommand1->setGeometry(twipsRect(1920, 4200, 1215, 375));
  SSCommand1->setFont(msPGothic(kBodyPoints));
  SSCommand2 = named(new QPushButton(QStringLiteral("クリアー"), client), "SSCommand2");
  SSCommand2->setGeometry(twipsRect(4680, 4200, 1215, 375));
  SSCommand2->setFont(msPGothic(kBodyPoints));

  // activated fires for the user's picks, even of the same item again, but not for changes made by
  // code, so filling the lists in chooseRoad neither clears nor moves the focus. The focus goes on
  // from start to destination to speed. The speed list has no such handler: changing it leaves the
  // results standing.
  connect(list1, &QComboBox::activated, this, [this] {
    clearResults();
    list2->setFocus();
  });
  connect(list2, &QComboBox::activated, this, [this] {
    clearResults();
    list3->setFocus();
  });
  connect(SSCommand1, &QPushButton::clicked, this, [this] {
    // The order must match the fields of RouteControls. The three lists share one type and so do
    // the three boxes, so a swap would still compile.
    runRouteCommand({*list1, *list2, *list3, *Text2, *Text3, *Text4}, services_.boxes, *this);
  });
  // Empties the results only; the chosen interchanges and the speed stay for the next run.
  connect(SSCommand2, &QPushButton::clicked, this, [this] {
    clearResults();
    list1->setFocus();
  });
}

void tavrino::buildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = named(bar->addMenu(QStringLiteral("ファイル(&F)")), "mnuFile");
  mnuCList = named(file->addAction(QStringLiteral("持ち物リスト")), "mnuCList");
  mnuPrint = named(file->addAction(QStringLiteral("印刷")), "mnuPrint");
  mnuEnd = named(file->addAction(QStringLiteral("終了")), "mnuEnd");
  // A top-level entry of its own that runs nothing.
  map = named(bar->addAction(QStringLiteral("マップ(&M)")), "map");
  QMenu* sapa = named(bar->addMenu(QStringLiteral("S.A P.A 一覧(&J)")), "Sapa");
  mnuSA = named(sapa->addAction(QStringLiteral("サービスエリア")), "mnuSA");
  mnuPA = named(sapa->addAction(QStringLiteral("パーキングエリア")), "mnuPA");
  mnuJouhou = named(sapa->addAction(QStringLiteral("交通情報センター一覧")), "mnuJouhou");
  // Added to the bar itself, these two entries run at once instead of opening a menu.
  manu = named(bar->addAction(QStringLiteral("使い方(&E)")), "manu");
  ver = named(bar->addAction(QStringLiteral("バージョン情報(&A)")), "ver");

  connect(mnuCList, &QAction::triggered, this, &tavrino::showChecklist);
  connect(mnuPrint, &QAction::triggered, this, &tavrino::printSheet);
  // Joined to a signal rather than a slot: the window only announces the end, and its holder acts
  // on it.
  connect(mnuEnd, &QAction::triggered, this, &tavrino::programEnd);
  connect(mnuSA, &QAction::triggered, this, &tavrino::showServiceAreas);
  connect(mnuPA, &QAction::triggered, this, &tavrino::showParkingAreas);
  connect(mnuJouhou, &QAction::triggered, this, &tavrino::showTrafficInfo);
  connect(manu, &QAction::triggered, this, &tavrino::showUsage);
  connect(ver, &QAction::triggered, this, &tavrino::showAbout);
}

// Drops the whole query, since the interchanges of one road do not serve the other. Start and
// destination get the same list, so the same interchange can be picked in both.
void tavrino::chooseRoad(bool chuo) {
  list1->clear();
  list2->clear();
  list3->clear();
  list3->clearEditText();
  Text2->clear();
  Text3->clear();
  Text4->clear();
  if (chuo) {
    fill(list1, cyIcList);
    fill(list2, cyIcList);
  } else {
    fill(list1, tmIcList);
    fill(list2, tmIcList);
  }
  fill(list3, speedItems);
  list3->clearEditText();
}

void tavrino::clearResults() {
  Text2->clear();
  Text3->clear();
  Text4->clear();
}

void tavrino::showTime() {
  // Without an AM/PM mark in the format, the hours run from 00 to 23: five past nine in the
  // evening reads 21:05.
  tokei->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
  // No layout manages this label, so it is resized to its text here.
  tokei->adjustSize();
}

void tavrino::printSheet() {
  // Made once and kept for later prints, so its values are set afresh each time.
  if (!sheet_) sheet_ = new Form8(this);
  // All six are strings, so only their order tells them apart: Text2 is the distance, Text3 the
  // time and Text4 the toll. Boxes still empty are passed on empty.
  sheet_->setValues(list1->currentText(), list2->currentText(), list3->currentText(), Text2->text(),
                    Text3->text(), Text4->text());
  if (!services_.printer.printWidget(*sheet_))
    services_.boxes.show(*this, QStringLiteral("フォームの印刷ができません。"), kStylePlain, {});
}

void tavrino::showUsage() {
  annaiBox(
      services_.boxes, *this, QStringLiteral("使い方"),
      {
          QStringLiteral("１ メニューバーより高速道路を選んでください"),
          QStringLiteral("２ 上方の2つのコンボボックスより出発点､到着点をドロップダウンメニュー"
                         "で選択して下さい｡ "),
          QStringLiteral("３ 平均時速を半角数字で入力するか 速度を選択して 実行 "
                         "をクリックしてください。"),
          QStringLiteral("４ ＩＣ選択中に、マップを開くと各インターが赤でマークされます"),
          QStringLiteral("５ ＳＡ、ＰＡ情報は１で選択した高速道路の情報が表示されます（選択しない"
                         "と表示されません）"),
      });
}

void tavrino::showAbout() {
  // Lives on the stack: exec returns when the window closes, and it is destroyed right after.
  form5 about(this);
  about.exec();
}

void tavrino::closeEvent(QCloseEvent* event) {
  // Runs on a close request only; the "終了" entry does not come through here.
  SavePosition(*this, services_.settings, kSection);
  event->accept();
}

}  // namespace tavrino
