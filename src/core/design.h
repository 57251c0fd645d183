#pragma once

#include "core/cascade.h"
#include "core/design_request.h"
#include "core/filter.h"

namespace velk {

// One slot of the design table: what the user asked for, the filter the engine made of it and the
// cascade of biquad sections built from that filter.
struct Design {
  DesignRequest request;
  Filter filter;
  Cascade cascade;

  bool IsDigital() const { return request.IsDigital(); }
  friend bool operator==(const Design&, const Design&) = default;
};

}  // namespace velk
