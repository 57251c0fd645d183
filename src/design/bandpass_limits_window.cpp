/*
 * Gives ToolWindow the band-pass limits window's title and four fixed numbers.
 */
#include "design/bandpass_limits_window.h"

namespace velk {

Tfbplimits::Tfbplimits()
    : ToolWindow(QStringLiteral("Band-pass frequency limits"), 17, 842, 294, 184) {}

}  // namespace velk
