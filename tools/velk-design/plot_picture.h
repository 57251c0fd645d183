#pragma once

#include <string>

#include "core/plot_colors.h"
#include "design/design_session.h"
#include "response/plot_settings.h"
#include "response/time_plot.h"

namespace velk {

// The picture's size when none is given: the main window's plot at start-up.
inline constexpr int kDefaultPlotWidth = kStartPlotWidth;
inline constexpr int kDefaultPlotHeight = kStartPlotHeight;

// Draws the frequency response plot of the session's designs as the main window does, with the
// parameters window's defaults, the limits mask of the current design's request and the
// frequency unit of its band edges, the section outputs of its cascade when one was designed,
// on a black or a white background, into `path` (.png or .svg) at width x height pixels. Logs
// "Picture saved in file <path>" and returns true, or logs "* Could not write file <path>:
// <reason>" and returns false. Draws without windows, on Qt's offscreen platform.
bool WritePlot(DesignSession& session, const std::string& path, int width, int height,
               PictureBackground background = PictureBackground::kBlack);

// Draws the time plot of the session's designs as the Time response window does with `settings`
// (the input, the time range, automatic or given, and the points), on a black or a white
// background, into `path` (.png or .svg) at width x height pixels; logs as WritePlot does.
bool WriteTimePlot(DesignSession& session, const std::string& path, int width, int height,
                   PictureBackground background, TimePlotSettings settings);

}  // namespace velk
