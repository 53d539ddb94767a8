#pragma once

#include <QProxyStyle>

namespace tavrino {

// The program's style: the platform's own, with buttons that show their words only and
// drop-downs that open a list of a few rows below themselves rather than a screen-tall
// popup that ignores the row limit. Bold text in a face without a bold (IPAPGothic) is drawn
// from its outlines, so that it stays as bold at every device-pixel ratio and on paper as on
// a plain screen.
class AppStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace tavrino
