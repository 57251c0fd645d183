/*
 * Constructs the tool window titled "Frequency response parameters".
 */
#include "response/parameters_window.h"

namespace velk {

Tfparameters::Tfparameters()
    : ToolWindow(QStringLiteral("Frequency response parameters"), 874, 147, 318, 455) {}

}  // namespace velk
