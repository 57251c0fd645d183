/*
 * Gives ToolWindow the Approximation window's title and four fixed numbers.
 */
#include "design/approximation_window.h"

namespace velk {

Tfapproximation::Tfapproximation()
    : ToolWindow(QStringLiteral("Approximation"), 873, 470, 410, 351) {}

}  // namespace velk
