/*
 * Builds the "Biquad structure" tool window with fixed geometry numbers.
 */
#include "biquad/circuit_window.h"

namespace velk {

Tfcircuit::Tfcircuit() : ToolWindow(QStringLiteral("Biquad structure"), 785, 627, 519, 198) {}

}  // namespace velk
