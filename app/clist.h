#pragma once

// The packing checklist. Its lists live in CLIST.DAT (ListFile) and, while shown, in the
// window's own controls; the window keeps no other copy:
//   a choice in cboName, "追加"  -> ShowList: the record read into txt1 ... txt30
//   an item box left              -> SaveList: the shown list written over its record
//   "削除"                         -> the file rewritten without the shown list
// An item box stores the shown list when it loses the focus, so an edit reaches the file
// before whatever took the focus runs.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/placed_dialog.h"
#include "checklist/list_file.h"
#include "checklist/list_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrino {

enum class ListAction;

class CList final : public PlacedDialog {
  Q_OBJECT

 public:
  explicit CList(Services& services, QWidget* parent = nullptr);
  ~CList() override;

  // False when the list file could not be opened (another copy of the program has it, the
  // folder refuses it): the user has been told, and the window is not to be shown.
  bool isLoaded() const { return loaded_; }

  // The record routines, on cboName and txt1 ... txt30.
  void LoadListNames();
  bool AddList(const QString& title, std::int16_t& index);
  void ShowList(std::int16_t index);
  void SaveList();

  std::int16_t listCount() const { return ListCount; }
  std::int16_t curList() const { return CurList; }
  std::int16_t changed() const { return Changed; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void setTabOrder();

  // What the controls' events do.
  void cboNameClick(int index);
  void btnAddClick();
  void btnRemoveClick();
  void Command1Click();
  void Command2Click();

  bool isListShown() const;
  void showNoList();
  void listNames(const QStringList& names);
  void tellWhatOpeningFound(const std::vector<std::string>& names);
  void report(ListAction action, const FileError& error, const QString& name = {});
  QWidget& boxOwner();
  void tell(const QString& text, int style, const QString& title);

  ListFile file_;
  bool loaded_ = true;
  // Set while the click that took the focus from a box whose save failed goes on.
  bool clickSpent_ = false;
  // Set once a write is refused for good: leaving a box then tries no save.
  bool writesRefused_ = false;

  // 16-bit, as the file's counts and positions are.
  std::int16_t ListCount = 0;
  std::int16_t CurList = 0;
  std::int16_t Changed = 0;

  QLabel* Label1 = nullptr;
  QComboBox* cboName = nullptr;
  std::array<QLineEdit*, kItemCount> txt{};  // txt1 ... txt30 (the seventh is Txt7)
  std::array<QCheckBox*, kItemCount> Check{};
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
};

}  // namespace tavrino
