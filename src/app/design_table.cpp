/*
 * Fills the design table at start. Each slot gets three curve buffers of kCurvePoints zeroed
 * values, a title and unit polynomials, and designCount counts only the slots whose three buffers
 * were all obtained.
 */
#include "app/design_table.h"

#include <new>
#include <string>

namespace velk {

namespace {

std::unique_ptr<long double[]> ObtainCurve() {
  // The nothrow new returns null instead of throwing, so running short of memory ends the table
  // early rather than failing.
  return std::unique_ptr<long double[]>(new (std::nothrow) long double[kCurvePoints]());
}

}  // namespace

void InitDesignTable(DesignTable& table) {
  table.designCount = 0;
  for (int i = 0; i < kMaxDesigns; ++i) {
    Design& design = table.designs[static_cast<std::size_t>(i)];
    design = Design{};
    design.gainCurve = ObtainCurve();
    design.phaseCurve = design.gainCurve ? ObtainCurve() : nullptr;
    design.delayCurve = design.phaseCurve ? ObtainCurve() : nullptr;
    if (!design.delayCurve) {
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
