#pragma once

#include "core/cascade.h"
#include "core/design_spec.h"
#include "core/filter.h"

namespace velk {

// One slot of the design table: what the user asked for, the filter the engine made of it and the
// cascade of biquad sections built from that filter.
struct Design {
  DesignSpec spec;
  Filter filter;
  Cascade cascade;

  bool IsDigital() const { return spec.IsDigital(); }
};

}  // namespace velk
