#include "platform/app_style.h"

#include <QPainter>

#include "platform/paint_text.h"

namespace tavrino {

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ComboBox_Popup:
      return 0;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

// Labels, buttons and group titles all set their words here, on the screen and when a window
// is rendered into the sheet's image.
void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                            const QPalette& palette, bool enabled, const QString& text,
                            QPalette::ColorRole textRole) const {
  paintText(*painter, [&](QPainter& lettering) {
    QProxyStyle::drawItemText(&lettering, rect, flags, palette, enabled, text, textRole);
  });
}

}  // namespace tavrino
