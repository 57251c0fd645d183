#pragma once

#include "core/band_limits.h"
#include "core/frequency_unit.h"
#include "design/approximation_settings.h"
#include "numeric/precision_settings.h"

namespace velk {

// Everything a design run reads from the windows, taken when the Design button is pressed: the
// Approximation window, the band-limit boxes, the plot's frequency unit and the precision limits.
struct DesignInputs {
  ApproximationSettings approximation;
  BandLimits limits;
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;
  PrecisionSettings precision;
};

}  // namespace velk
