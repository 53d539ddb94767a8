#pragma once

#include <QDialog>

namespace tavrino {

// The about window: the title picture and the date of the tolls; only "OK" closes it.
class form5 final : public QDialog {
  Q_OBJECT

 public:
  explicit form5(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavrino
