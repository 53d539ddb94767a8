#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace tavrino {

// The result sheet: the current query and result, laid out for the printer and never
// shown on the screen.
class Form8 final : public QWidget {
  Q_OBJECT

 public:
  explicit Form8(QWidget* parent = nullptr);

  // Start, destination, speed, distance, time and toll, copied as they stand.
  void setValues(const QString& start, const QString& destination, const QString& speed,
                 const QString& distance, const QString& time, const QString& toll);

 private:
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label15 = nullptr;
};

}  // namespace tavrino
