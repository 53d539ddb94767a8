#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavrino {

// Designs are in twips: 15 to the device-independent pixel (1440 to the inch at 96 dpi).
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}
inline QPoint twipsPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize twipsSize(int width, int height) { return {px(width), px(height)}; }

// A typical frame around a window's client area, in pixels: outer sizes in the designs
// include it.
inline constexpr int kFrameBorder = 3;
inline constexpr int kFrameCaption = 18;
inline constexpr int kFrameMenu = 19;

// Client size of a framed window whose outer size is given in twips.
inline QSize clientSize(int outerWidth, int outerHeight, bool hasMenu = false) {
  return {px(outerWidth) - 2 * kFrameBorder,
          px(outerHeight) - 2 * kFrameBorder - kFrameCaption - (hasMenu ? kFrameMenu : 0)};
}

// The same, grown where a control placed near the edge would be cut by a frame that is
// larger than the typical one.
inline QSize clientSizeHolding(const QSize& designed, const QRect& controls) {
  return designed.expandedTo(QSize(controls.right() + 2, controls.bottom() + 2));
}

}  // namespace tavrino
