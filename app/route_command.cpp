/*
 * Answers a route query from the main window's controls. runRouteCommand() gives its warnings,
 * then lets runRow() look the destination up in one or both road tables. On a hit kekkaHyouji()
 * writes distance and toll and works out the time. The controls themselves carry the state between
 * the steps, so the order of reading and writing matters.
 */
#include "app/route_command.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/ic_list.h"
#include "common/text_forms.h"
#include "platform/text.h"

namespace tavrino {
namespace {

const QString kSpeedMissing = QStringLiteral("平均時速を半角数字で入力してください");
const QString kTitleError = QStringLiteral("エラー");
const QString kTitleCaution = QStringLiteral("注意");
constexpr std::string_view kKomaki = "小牧";

double speedOf(const QComboBox& list3) { return headNumber(toStdString(list3.currentText())); }

}  // namespace

// Text2 must be filled before it is read back, since the time is worked out from the distance in
// the box.
void kekkaHyouji(const RouteTexts& texts, const RouteControls& controls) {
  controls.Text2.setText(toQString(texts.kyoriText));
  controls.Text4.setText(toQString(texts.ryoukinText));
  const double km = headNumber(toStdString(controls.Text2.text()));
  controls.Text3.setText(toQString(jikanText(km, speedOf(controls.list3))));
}

// Writes only on a hit. A row that lacks the destination leaves the boxes alone, so when two rows
// run for one start, the second does not wipe out the result of the first.
void runRow(const KukanTable& table, std::string_view start, const RouteControls& controls) {
  if (const RouteTexts* texts = table.lookup(start, toStdString(controls.list2.currentText())))
    kekkaHyouji(*texts, controls);
}

void runRouteCommand(const RouteControls& controls, MessageBoxes& boxes, QWidget& owner) {
  QComboBox& list3 = controls.list3;
  if (list3.currentText().isEmpty())
    boxes.show(owner, kSpeedMissing, kStyleExclamation, kTitleError);
  // Filled in only after the message, and before speedText is read, so a blank speed goes on as 80
  // and sets off neither of the next two warnings.
  if (list3.currentText().isEmpty()) list3.setEditText(QStringLiteral("80"));

  const std::string speedText = toStdString(list3.currentText());
  // Exactly 100 passes without a word; 120 brings the caution, and the query still runs with 120.
  if (const auto speed = strictNumber(speedText); speed && *speed > 100)
    boxes.show(owner, QStringLiteral("スピードの出し過ぎに注意しましょう"), kStyleExclamation,
               kTitleCaution);
  // A speed that is no positive number gives no time; say why before the rows run.
  if (!(headNumber(speedText) > 0))
    boxes.show(owner, kSpeedMissing, kStyleExclamation, kTitleError);

  const std::string start = toStdString(controls.list1.currentText());
  if (start == "高井戸")
    boxes.show(owner, QStringLiteral("高井戸I.Cから中央自動車道（八王子方面）へは入れません"),
               kStyleExclamation, kTitleCaution);
  // Two lists with nothing chosen both read as empty text, so they count as the same place and
  // bring this warning too.
  if (controls.list1.currentText() == controls.list2.currentText())
    boxes.show(owner, QStringLiteral("違う場所を選んでください"), kStyleCritical,
               QStringLiteral("警告"));

  // 小牧 ends both lists: its Chuo test runs the Tomei row and its Tomei test, the last
  // step, the Chuo row. Their destinations do not overlap.
  if (cyTable().hasRow(start)) runRow(start == kKomaki ? tmTable() : cyTable(), start, controls);

  // Reads the toll box as it stands between the two rows, so the outcome depends on this step's
  // place in the order.
  if (controls.Text4.text() == toQString(riyouFuka))
    boxes.show(owner, QStringLiteral("この区間は利用できません"), kStyleInformation,
               QStringLiteral("インフォメーション"));

  if (tmTable().hasRow(start)) runRow(start == kKomaki ? cyTable() : tmTable(), start, controls);
}

}  // namespace tavrino
