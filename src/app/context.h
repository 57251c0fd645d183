#pragma once

#include "app/design_table.h"
#include "app/message_log.h"
#include "app/ui.h"
#include "biquad/pairing_command.h"
#include "numeric/poly_stack.h"
#include "numeric/random_generator.h"
#include "response/plot_scales.h"
#include "response/response_cache.h"
#include "response/response_command.h"
#include "roots/roots_command.h"
#include "roots/roots_scales.h"

namespace velk {

// The program-wide state: one object owned by the application, built fresh by each test.
struct Context {
  explicit Context(Ui& ui_) : ui(ui_) {}

  Ui& ui;
  MessageLog log;
  DesignTable table;
  PolyStack stack;              // the polynomial registers and scratch roots of every algorithm
  RandomGenerator random;       // restart points of the root finders
  bool designError = false;     // set by a failure the design driver must see
  PlotScales plotScales;        // the frequency response plot's mappings
  ResponseCache responseCache;  // the plot's evaluated points
  ResponseCommandState responseCommand;  // the plot's cursor, zoom rectangle and previous view
  RootsView rootsView;                   // the visible square of the roots plot
  RootsScales rootsScales;               // its mapping as the last repaint left it
  RootsCommandState rootsCommand;        // its read-out cursor and zoom square
  PairingState pairing;                  // the pairing window's typed pole and pointer
  bool activated = false;                // set by the first activation of the main window
};

}  // namespace velk
