/*
 * Gives ToolWindow the band-reject limits window's title and four fixed numbers.
 */
#include "design/bandreject_limits_window.h"

namespace velk {

Tfbrlimits::Tfbrlimits()
    : ToolWindow(QStringLiteral("Band-reject frequency limits"), 335, 844, 296, 182) {}

}  // namespace velk
