#pragma once

#include <string>

#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// Logs "Polynomial <name>:", one "a(i): ..." line per coefficient 0..degree, then the multiplier.
void PrintPolynomial(MessageLog& log, const std::string& name, const Polynomial& p);

// Logs the roots 1..count of `roots`, then natural frequency w and quality factor Q of every
// root clearly in the upper half plane and off the imaginary axis (one per complex pair).
void PrintRoots(MessageLog& log, const std::string& name, const RootSet& roots, int count);

}  // namespace velk
