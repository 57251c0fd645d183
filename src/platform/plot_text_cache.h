#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <string>

namespace velk {

// The texts of the plots, measured and drawn once and then reused: a repaint draws and measures
// the same labels, titles and units as the last one, and measuring a text means shaping it,
// drawing it means laying it out as well. The caches live as long as the program and are emptied
// when they grow large, since a zoom can make new labels without end.

// The width in pixels of `text` in the font of `metrics` (always the plot font).
int CachedTextWidth(const QFontMetrics& metrics, const std::string& text);

// The pixels of a text box as the painter draws it: `width` x `height` canvas pixels (each
// ratio x ratio device pixels) of `background` with `text` in `font` colour from the top left,
// in the plot font. The painter draws a box the same wherever it lies on whole pixels, so copying
// these pixels equals drawing the text in place. Null the first time a box is asked for: a text
// drawn once, such as a cursor's read-out, costs less drawn in place than drawn and kept.
const QImage* RepeatedTextBox(const std::string& text, int width, int height, QColor font,
                              QColor background, int ratio);

}  // namespace velk
