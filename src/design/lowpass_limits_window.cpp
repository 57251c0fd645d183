/*
 * Builds the low-pass limits tool window with its title and fixed geometry.
 */
#include "design/lowpass_limits_window.h"

namespace velk {

Tflplimits::Tflplimits()
    : ToolWindow(QStringLiteral("Low-pass filter frequency limits"), 16, 828, 314, 136) {}

}  // namespace velk
