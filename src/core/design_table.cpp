#include "core/design_table.h"

#include <new>
#include <string>

namespace velk {

namespace {

// Obtains the three curve arrays of a slot; false when memory runs out.
bool ObtainCurves(Design& design) {
  try {
    design.gainCurve.assign(kCurvePoints, 0.0L);
    design.phaseCurve.assign(kCurvePoints, 0.0L);
    design.delayCurve.assign(kCurvePoints, 0.0L);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

void InitDesignTable(DesignTable& table) {
  table.designCount = 0;
  for (int i = 0; i < kMaxDesigns; ++i) {
    Design& design = table.designs[static_cast<std::size_t>(i)];
    design = Design{};
    if (!ObtainCurves(design)) {
      design = Design{};  // releases whatever this slot obtained
      break;
    }
    table.designCount = i + 1;
    design.title = "filter" + std::to_string(i + 1);
    design.Es = design.Ps = design.Fs = UnitPolynomial();
    design.Ez = design.Pz = design.Fz = UnitPolynomial();
  }
  table.currentDesign = 0;
}

}  // namespace velk
