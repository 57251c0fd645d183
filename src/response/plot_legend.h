#pragma once

#include "core/canvas.h"
#include "core/design_table.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"

namespace velk {

// Writes in the top right corner of the plot area which colour stands for what, one line under
// the other on the black brush: with curves coloured by design, "#n title" of every approximated
// design in its colour, design 1 first; by type, "gain", and "phase" and "delay" when those curves
// are shown, in white, yellow and green. Nothing is written while no slot holds a design (no curve
// is drawn then). Changes the font colour, the brush colour and style.
void DrawLegend(Canvas& canvas, const DesignTable& table, const PlotSettings& settings,
                const PlotScales& scales);

}  // namespace velk
