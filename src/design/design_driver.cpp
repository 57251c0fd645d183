#include "design/design_driver.h"

#include <cmath>

#include "approx/characteristic_function.h"
#include "approx/low_pass_optimization.h"
#include "approx/order_capacity.h"
#include "design/bandpass_transform.h"
#include "design/bandreject_transform.h"
#include "design/bilinear_transform.h"
#include "design/design_check.h"
#include "design/frequency_scaling.h"
#include "design/highpass_transform.h"
#include "design/ldi_transform.h"

namespace velk {

namespace {

// The starting point of the optimisation: w^k·C_m(w) on both sides for a fresh design, the
// previous optimum otherwise; the extreme positions are reset every run.
void PrepareCharacteristicFunction(DesignSession& session, Design& d) {
  if (!d.approximated) {
    LogMessage(session.log, "X(w): ");
    InitialApproximation(session, d.n, d.nx0, d.X);
    LogMessage(session.log, "Y(w): ");
    InitialApproximation(session, d.n, d.ny0, d.Y);
  }
  InitExtremeFrequencies(d.n, d.nx0, d.wx);
  InitExtremeFrequencies(d.n, d.ny0, d.wy);
}

// A band-pass or band-reject filter doubles the prototype order.
bool CheckBandOrder(DesignSession& session, const Design& d, int filterType) {
  if (filterType != kBandPass && filterType != kBandReject) return true;
  if (2 * d.n <= kMaxDegree) return true;
  LogMessage(session.log, "* Too high order");
  session.designError = true;
  return false;
}

// Turns the normalized low-pass prototype into the filter of the selected type and, for a digital
// design, maps it to the z plane. `normalization` ends in rad/s.
void TransformPrototype(DesignSession& session, Design& d, const DesignRequest& request) {
  static constexpr const char* kTransformLines[] = {nullptr, "Doing LP-HP transformation...",
                                                    "Doing LP-BP transformation...",
                                                    "Doing LP-BR transformation..."};
  const int type = request.filterType;
  if (type != kLowPass) LogMessage(session.log, "%s", kTransformLines[type]);
  const ScalingFactors scaling = FrequencyScaling(request.edges, type, d, request.frequencyUnit);
  d.normalization = scaling.w0;
  switch (type) {
    case kHighPass:
      TransformHighPass(session.stack, d, session.log);
      break;
    case kBandPass:
      TransformBandPass(session.stack, d, scaling.bandwidth, session.log);
      break;
    case kBandReject:
      TransformBandReject(session.stack, d, scaling.bandwidth, session.log);
      break;
    default:
      break;
  }
  d.normalization *= RadiansPerSecondPerUnit(request.frequencyUnit);
  if (d.timeKind == kBilinear) {
    LogMessage(session.log, "Doing bilinear transformation...");
    TransformBilinear(session.stack, d, session.log);
  } else if (d.timeKind == kLdi) {
    LogMessage(session.log, "Doing LDI transformation...");
    TransformLdi(session.stack, d, session.log);
  }
}

// Sorts the roots in the order the pairing window numbers them, by descending imaginary part.
void SortDesignRoots(Design& d) {
  const bool digital = d.IsDigital();
  SortRoots(d.PsRoots, digital ? d.Pz.degree : d.Ps.degree, kSortByImaginaryDescending);
  SortRoots(d.EsRoots, digital ? d.Ez.degree : d.Es.degree, kSortByImaginaryDescending);
  SortRoots(d.FsRoots, digital ? d.Fz.degree : d.Fs.degree, kSortByImaginaryDescending);
}

// Empties the sections of the sorted roots, each given an equal share of the numerator's
// multiplier.
void PrepareCascade(DesignSession& session, Design& d) {
  LogMessage(session.log, "Preparing cascade design...");
  const bool digital = d.IsDigital();
  d.nPoles = digital ? d.Ez.degree : d.Es.degree;
  d.nZeros = digital ? d.Pz.degree : d.Ps.degree;
  d.nSections = (d.nPoles + 1) / 2;
  if (d.nSections < 1) return;  // no section to share a gain
  const long double c = digital ? d.Pz.cte : d.Ps.cte;
  const long double g = std::pow(c, 1.0L / d.nSections);
  for (int k = 1; k <= d.nSections; ++k) {
    BiquadSection& section = d.sections[static_cast<std::size_t>(k)];
    section.poles = {0, 0};
    section.zeros = {0, 0};
    section.gain = g;
  }
}

}  // namespace

void RunDesign(DesignSession& session, Design& d, const DesignRequest& request) {
  session.designError = false;
  if (CheckOrderCapacity(session, d)) {
    PrepareCharacteristicFunction(session, d);
    if (CheckBandOrder(session, d, request.filterType)) {
      ApproximateLowPass(session, request.precision, d);
    }
  }
  d.approximated = !session.designError;
  if (d.approximated) TransformPrototype(session, d, request);
  SortDesignRoots(d);
  // A filter that fails its own request is a design that was not possible, whatever warnings
  // the run logged before.
  if (d.approximated) d.approximated = CheckFinishedDesign(d, request, session.log);
  PrepareCascade(session, d);
  LogMessage(session.log, "Design complete");
  session.ui.DesignsChanged();
  session.ui.RepaintResponse();
  if (!d.approximated) LogMessage(session.log, "* The specified design was not possible");
}

}  // namespace velk
