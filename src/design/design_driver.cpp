#include "design/design_driver.h"

#include <cmath>

#include "approx/all_pole_prototype.h"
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
#include "design/limits_design.h"
#include "numeric/sort_roots.h"

namespace velk {

namespace {

// The starting point of the optimisation: w^k·C_m(w) on both sides for a fresh design, the
// previous optimum otherwise; the extreme positions are reset every run.
void PrepareCharacteristicFunction(DesignSession& session, Design& d) {
  if (!d.filter.designed) {
    LogMessage(session.log, "X(w): ");
    d.filter.X = InitialApproximation(session.log, d.filter.n, d.filter.nx0);
    LogMessage(session.log, "Y(w): ");
    d.filter.Y = InitialApproximation(session.log, d.filter.n, d.filter.ny0);
  }
  InitExtremeFrequencies(d.filter.n, d.filter.nx0, d.filter.wx);
  InitExtremeFrequencies(d.filter.n, d.filter.ny0, d.filter.wy);
}

// A band-pass or band-reject filter doubles the prototype order.
bool CheckBandOrder(DesignSession& session, const Design& d) {
  const FilterType filterType = d.request.filterType;
  if (filterType != FilterType::kBandPass && filterType != FilterType::kBandReject) return true;
  if (2 * d.filter.n <= kMaxDegree) return true;
  LogMessage(session.log, "* Too high order");
  return false;
}

// Turns the normalized low-pass prototype into the filter of the selected type and, for a digital
// design, maps it to the z plane. `normalization` ends in rad/s.
void TransformPrototype(DesignSession& session, Design& d) {
  static constexpr const char* kTransformLines[] = {nullptr, "Doing LP-HP transformation...",
                                                    "Doing LP-BP transformation...",
                                                    "Doing LP-BR transformation..."};
  const FilterType type = d.request.filterType;
  if (type != FilterType::kLowPass) {
    LogMessage(session.log, "%s", kTransformLines[static_cast<int>(type)]);
  }
  const ScalingFactors scaling =
      FrequencyScaling(d.request.edges, type, d, d.request.frequencyUnit);
  d.filter.normalization = scaling.w0;
  switch (type) {
    case FilterType::kHighPass:
      d.filter = TransformHighPass(d.filter, session.log);
      break;
    case FilterType::kBandPass:
      d.filter = TransformBandPass(d.filter, scaling.bandwidth, session.log);
      break;
    case FilterType::kBandReject:
      d.filter = TransformBandReject(d.filter, scaling.bandwidth, session.log);
      break;
    default:
      break;
  }
  d.filter.normalization *= RadiansPerSecondPerUnit(d.request.frequencyUnit);
  // A Bessel low-pass normalised by its delay: the prototype's delay of 1 s becomes the one asked.
  if (d.request.delayNormalized) d.filter.normalization = 1 / d.request.groupDelay;
  if (d.request.timeKind == TimeKind::kBilinear) {
    LogMessage(session.log, "Doing bilinear transformation...");
    d.filter = TransformBilinear(d.filter, d.request.samplingFrequency, session.log);
  } else if (d.request.timeKind == TimeKind::kLdi) {
    LogMessage(session.log, "Doing LDI transformation...");
    d.filter = TransformLdi(d.filter, d.request.samplingFrequency, session.log);
  }
}

// Sorts the roots in the order the pairing window numbers them, by descending imaginary part.
void SortDesignRoots(Design& d) {
  const bool digital = d.IsDigital();
  SortRoots(d.filter.zeros, digital ? d.filter.Pz.degree : d.filter.Ps.degree,
            RootOrder::kImaginaryDescending);
  SortRoots(d.filter.poles, digital ? d.filter.Ez.degree : d.filter.Es.degree,
            RootOrder::kImaginaryDescending);
  SortRoots(d.filter.attenuationZeros, digital ? d.filter.Fz.degree : d.filter.Fs.degree,
            RootOrder::kImaginaryDescending);
}

// Empties the sections of the sorted roots, each given an equal share of the numerator's
// multiplier.
void PrepareCascade(DesignSession& session, Design& d) {
  LogMessage(session.log, "Preparing cascade design...");
  const bool digital = d.IsDigital();
  d.filter.poleCount = digital ? d.filter.Ez.degree : d.filter.Es.degree;
  d.filter.zeroCount = digital ? d.filter.Pz.degree : d.filter.Ps.degree;
  d.cascade.sectionCount = (d.filter.poleCount + 1) / 2;
  if (d.cascade.sectionCount < 1) return;  // no section to share a gain
  const long double c = digital ? d.filter.Pz.cte : d.filter.Ps.cte;
  const long double g = std::pow(c, 1.0L / d.cascade.sectionCount);
  for (int k = 1; k <= d.cascade.sectionCount; ++k) {
    BiquadSection& section = d.cascade.sections[static_cast<std::size_t>(k)];
    section.poles = {0, 0};
    section.zeros = {0, 0};
    section.gain = g;
  }
}

// The normalized low-pass prototype of the design: false, after the reason is logged, when the
// order does not fit or the optimisation failed. The all-pole approximations have no
// characteristic function to optimise: their prototype comes from their poles.
bool ApproximatePrototype(DesignSession& session, Design& d) {
  if (!CheckOrderCapacity(session, d)) return false;
  if (IsAllPoleApproximation(d.request.approximation)) {
    return CheckBandOrder(session, d) && BuildAllPolePrototype(session, d);
  }
  PrepareCharacteristicFunction(session, d);
  return CheckBandOrder(session, d) && ApproximateLowPass(session, d.request.precision, d);
}

}  // namespace

void RunDesign(DesignSession& session, Design& d) {
  d.filter.designed = ApproximatePrototype(session, d);
  if (d.filter.designed) TransformPrototype(session, d);
  SortDesignRoots(d);
  // A filter that fails its own request is a design that was not possible, whatever warnings
  // the run logged before.
  if (d.filter.designed) d.filter.designed = CheckFinishedDesign(d, session.log);
  // A design made from its limits must meet all of them, stopbands included.
  if (d.filter.designed && d.request.MadeFromLimits()) {
    d.filter.designed = CheckLimits(d, session.log);
  }
  PrepareCascade(session, d);
  LogMessage(session.log, "Design complete");
  session.ui.DesignsChanged();
  session.ui.RepaintResponse();
  if (!d.filter.designed) LogMessage(session.log, "* The specified design was not possible");
}

}  // namespace velk
