#pragma once

#include <functional>

class QPainter;

namespace tavrino {

// Runs `draw`, which sets text with the painter it is given, on `painter`; where the
// painter's font is bold in a face without a bold of its own (IPAPGothic, which stands in
// for "ＭＳ Ｐゴシック"), on a painter like it instead, and paints what that drew onto
// `painter` as filled outlines.
//
// Qt thickens such a face by an amount sized from the font as laid out, and its glyph cache
// draws scaled text from that unscaled font: at a device-pixel ratio of 2, or in the sheet's
// image at 4, most of the bold is lost. The glyphs' outlines carry the thickening in
// proportion to the em, the same at every scale, and the text keeps its layout, metrics and
// places.
void paintText(QPainter& painter, const std::function<void(QPainter&)>& draw);

}  // namespace tavrino
