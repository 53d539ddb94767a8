#pragma once

#include <QWidget>

class QTimer;

namespace tavrino {

class PictureBox;

// The splash: a borderless window filled by the title picture. After 2000 ms it goes
// and reports elapsed() once; the user cannot close it.
class Form6 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form6(QWidget* parent = nullptr);

 signals:
  void elapsed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void unload();

  PictureBox* Image1 = nullptr;
  QTimer* Timer1 = nullptr;
  bool unloading_ = false;
};

}  // namespace tavrino
