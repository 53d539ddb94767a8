#pragma once

#include <QProxyStyle>

namespace tavrino {

// The program's style: the platform's own, with buttons that show their words only and
// drop-downs that open a list of a few rows below themselves rather than a screen-tall
// popup that ignores the row limit.
class AppStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace tavrino
