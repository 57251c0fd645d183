#pragma once

#include <string>

#include "design/design_inputs.h"
#include "design/design_session.h"

namespace velk {

// The picture's size when none is given: about the main window's plot at start-up.
inline constexpr int kDefaultPlotWidth = 852;
inline constexpr int kDefaultPlotHeight = 650;

// Draws the frequency response plot of the session's designs as the main window does, with the
// parameters window's defaults and the frequency unit of `inputs` (the unit the band edges of
// the limits mask were given in), into `path` (.png or .svg) at width x height pixels. Logs
// "Picture saved in file <path>" and returns true, or logs "* Could not write file <path>:
// <reason>" and returns false. Draws without windows, on Qt's offscreen platform.
bool WritePlot(DesignSession& session, const DesignInputs& inputs, const std::string& path,
               int width, int height);

}  // namespace velk
