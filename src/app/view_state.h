#pragma once

#include "biquad/pairing_command.h"
#include "core/design_table.h"
#include "response/limits_mask.h"
#include "response/plot_scales.h"
#include "response/plot_settings.h"
#include "response/response_cache.h"
#include "response/response_command.h"
#include "roots/roots_command.h"
#include "roots/roots_layout.h"

namespace velk {

// What the windows remember between events, apart from the designs: the mappings and evaluated
// points of the plots, their cursors and zoom, and the pairing window's typed pole.
struct ViewState {
  PlotSettings plotSettingsInForce;      // the parameters window's texts as last accepted
  LimitsMaskInputs maskInForce;          // the limits mask as last read
  PlotScales plotScales;                 // the frequency response plot's mappings
  ResponseCache responseCache;           // the plot's evaluated points
  ResponseCommandState responseCommand;  // the plot's cursor, zoom rectangle and previous view
  RootsViews rootsViews;                 // the visible square of each plane of the roots plot
  RootsLayout rootsLayout;               // their areas and mappings as the last repaint left them
  RootsCommandState rootsCommand;        // its read-out cursor and zoom square
  PairingState pairing;                  // the pairing window's typed pole and pointer
  bool activated = false;                // set by the first activation of the main window
};

}  // namespace velk
