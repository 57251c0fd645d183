/*
 * Builds the high-pass limits window, passing ToolWindow its title and four layout numbers.
 */
#include "design/highpass_limits_window.h"

namespace velk {

Tfhplimits::Tfhplimits()
    : ToolWindow(QStringLiteral("High-pass filter frequency limits"), 334, 827, 319, 136) {}

}  // namespace velk
