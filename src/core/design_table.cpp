/*
 * Resets every design slot to a default request titled by its 1-based number, with unit
 * polynomials; all slots become usable and the first is current.
 */
#include "core/design_table.h"

#include <string>

namespace velk {

void InitDesignTable(DesignTable& table) {
  for (int i = 0; i < kMaxDesigns; ++i) {
    Design& design = table.designs[static_cast<std::size_t>(i)];
    design = Design{};
    design.request.title = "filter" + std::to_string(i + 1);
    Filter& filter = design.filter;
    // Design{} leaves each polynomial with cte 0, which is why they are set to the constant 1
    // here.
    filter.Es = filter.Ps = filter.Fs = UnitPolynomial();
    filter.Ez = filter.Pz = filter.Fz = UnitPolynomial();
  }
  table.designCount = kMaxDesigns;
  table.currentDesign = 0;
}

}  // namespace velk
