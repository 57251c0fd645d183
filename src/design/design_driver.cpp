#include "design/design_driver.h"

#include <cmath>

#include "app/text_conversion.h"
#include "approx/characteristic_function.h"
#include "approx/low_pass_optimization.h"
#include "approx/order_capacity.h"
#include "design/bandpass_transform.h"
#include "design/bandreject_transform.h"
#include "design/bilinear_transform.h"
#include "design/frequency_scaling.h"
#include "design/highpass_transform.h"
#include "design/ldi_transform.h"
#include "response/response_cache.h"

namespace velk {

namespace {

// The starting point of the optimisation: w^k·C_m(w) on both sides for a fresh design, the
// previous optimum otherwise; the extreme positions are reset every run.
void PrepareCharacteristicFunction(Context& context, Design& d) {
  if (!d.approximated) {
    LogMessage(context.log, "X(w): ");
    InitialApproximation(context, d.n, d.nx0, d.X);
    LogMessage(context.log, "Y(w): ");
    InitialApproximation(context, d.n, d.ny0, d.Y);
  }
  InitExtremeFrequencies(d.n, d.nx0, d.wx);
  InitExtremeFrequencies(d.n, d.ny0, d.wy);
}

// A band-pass or band-reject filter doubles the prototype order.
bool CheckBandOrder(Context& context, const DesignInputs& inputs) {
  const int type = inputs.approximation.filterType;
  if (type != kBandPass && type != kBandReject) return true;
  if (2 * TextToInteger(inputs.approximation.order) <= kMaxDegree) return true;
  LogMessage(context.log, "* Too high order");
  context.designError = true;
  return false;
}

// Turns the normalized low-pass prototype into the filter of the selected type and, for a digital
// design, maps it to the z plane. `normalization` ends in rad/s.
void TransformPrototype(Context& context, Design& d, const DesignInputs& inputs) {
  static constexpr const char* kTransformLines[] = {nullptr, "Doing LP-HP transformation...",
                                                    "Doing LP-BP transformation...",
                                                    "Doing LP-BR transformation..."};
  const int type = inputs.approximation.filterType;
  if (type != kLowPass) LogMessage(context.log, "%s", kTransformLines[type]);
  const ScalingFactors scaling = FrequencyScaling(inputs.limits, type, d, inputs.frequencyUnit);
  d.normalization = scaling.w0;
  switch (type) {
    case kHighPass:
      TransformHighPass(context.stack, d, context.log);
      break;
    case kBandPass:
      TransformBandPass(context.stack, d, scaling.bandwidth, context.log);
      break;
    case kBandReject:
      TransformBandReject(context.stack, d, scaling.bandwidth, context.log);
      break;
    default:
      break;
  }
  d.normalization *= RadiansPerSecondPerUnit(inputs.frequencyUnit);
  if (d.timeKind == kBilinear) {
    LogMessage(context.log, "Doing bilinear transformation...");
    TransformBilinear(context.stack, d, context.log);
  } else if (d.timeKind == kLdi) {
    LogMessage(context.log, "Doing LDI transformation...");
    TransformLdi(context.stack, d, context.log);
  }
}

// Sorts the roots in the order the pairing window numbers them and empties the sections, each
// given an equal share of the numerator's multiplier.
void PrepareCascade(Context& context, Design& d) {
  LogMessage(context.log, "Preparing cascade design...");
  const bool digital = d.IsDigital();
  d.nPoles = digital ? d.Ez.degree : d.Es.degree;
  d.nZeros = digital ? d.Pz.degree : d.Ps.degree;
  const int nAttenuationZeros = digital ? d.Fz.degree : d.Fs.degree;
  SortRoots(d.PsRoots, d.nZeros, kSortByImaginaryDescending);
  SortRoots(d.EsRoots, d.nPoles, kSortByImaginaryDescending);
  SortRoots(d.FsRoots, nAttenuationZeros, kSortByImaginaryDescending);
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

void RunDesign(Context& context, Design& d, const DesignInputs& inputs,
               const PrecisionLimits& limits) {
  context.designError = false;
  if (CheckOrderCapacity(context, d)) {
    PrepareCharacteristicFunction(context, d);
    if (CheckBandOrder(context, inputs)) ApproximateLowPass(context, limits, d);
  }
  d.approximated = !context.designError;
  if (d.approximated) TransformPrototype(context, d, inputs);
  PrepareCascade(context, d);
  LogMessage(context.log, "Design complete");
  InvalidateResponse(context.responseCache);
  context.ui.RepaintResponse();
  if (!d.approximated) LogMessage(context.log, "* The specified design was not possible");
}

}  // namespace velk
