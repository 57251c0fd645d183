#pragma once

// Filters designed by the program's own design path, as the Design button makes them, for the
// tests of what is built on a finished design (the cascade and its exports).

#include <string>

#include "core/headless_ui.h"
#include "design/design_command.h"
#include "design/design_session.h"

namespace velk::testing {

struct FilterRequest {
  FilterType filterType = FilterType::kLowPass;
  ApproximationKind approximation = ApproximationKind::kButterworth;
  int order = 5;
  TimeKind timeKind = TimeKind::kContinuous;
};

// The design of `request` with every other input at the windows' defaults (sampling 10 Hz, Amax 1
// dB, Amin 40 dB, the default band edges in rad/s); `filter.designed` is false when it failed.
inline Design DesignedFilter(const FilterRequest& request) {
  HeadlessUi ui;
  DesignSession session(ui);
  session.log.sink = [](const std::string&) {};
  DesignRequest design;
  design.filterType = request.filterType;
  design.approximation = request.approximation;
  design.order = request.order;
  design.timeKind = request.timeKind;
  design.edges = DefaultBandEdges(request.filterType);
  DesignCommand(session, design);
  return session.table.Current();
}

}  // namespace velk::testing
