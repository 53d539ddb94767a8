#pragma once

// The main window. Data flows one way:
//   a click (SSCommand1 "実行", a pick in list1/list2, an option)
//     -> the command (route_command.cpp: checks, messages through MessageBoxes)
//     -> the core (cyTable / tmTable lookup, jikanText)
//     -> the texts written back into Text2, Text4 and Text3.
// State lives in the controls themselves; the window keeps no copy of the query.

#include <QMainWindow>

#include "platform/services.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tavrino {

class Form8;

class tavrino final : public QMainWindow {
  Q_OBJECT

 public:
  explicit tavrino(Services& services, QWidget* parent = nullptr);
  ~tavrino() override;

 signals:
  // "終了": the program ends at once, saving nothing.
  void programEnd();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildToolbar(QWidget* client);
  void buildBody(QWidget* client);
  void buildMenus();

  void chooseRoad(bool chuo);
  void clearResults();
  void showTime();
  void printSheet();
  void showUsage();
  void showAbout();
  // The commands that open the other windows, each modal (one file each).
  void showChecklist();     // checklist_command.cpp
  void showServiceAreas();  // guide_commands.cpp
  void showParkingAreas();  // guide_commands.cpp
  void showTrafficInfo();   // guide_commands.cpp
  void showMap();           // map_command.cpp

  Services& services_;
  Form8* sheet_ = nullptr;  // made by the first print, never shown

  // Controls, by their own names (also their objectName).
  QWidget* Picture2 = nullptr;
  QPushButton* SSCommand3 = nullptr;
  QPushButton* SSCommand4 = nullptr;
  QPushButton* SSCommand5 = nullptr;
  QPushButton* SSCommand6 = nullptr;
  QPushButton* SSCommand7 = nullptr;
  QPushButton* SSCommand8 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* SSOption1 = nullptr;
  QRadioButton* SSOption2 = nullptr;
  QLabel* tokei = nullptr;
  QComboBox* list1 = nullptr;
  QComboBox* list2 = nullptr;
  QComboBox* list3 = nullptr;
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QPushButton* SSCommand1 = nullptr;
  QPushButton* SSCommand2 = nullptr;
  QTimer* Timer1 = nullptr;
  QAction* mnuCList = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuEnd = nullptr;
  QAction* map = nullptr;
  QAction* mnuSA = nullptr;
  QAction* mnuPA = nullptr;
  QAction* mnuJouhou = nullptr;
  QAction* manu = nullptr;
  QAction* ver = nullptr;
};

}  // namespace tavrino
