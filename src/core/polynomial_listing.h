#pragma once

#include <string>

#include "core/message_log.h"
#include "core/number_format.h"
#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// Logs "Polynomial <name>:", one "a(i): ..." line per coefficient 0..degree, then the multiplier,
// each number with `digits`.
void PrintPolynomial(MessageLog& log, const std::string& name, const Polynomial& p,
                     ListingDigits digits = ListingDigits::kSix);

// Logs the roots 1..count of `roots`, then natural frequency w and quality factor Q of every
// root clearly in the upper half plane and off the imaginary axis (one per complex pair), each
// number with `digits`.
void PrintRoots(MessageLog& log, const std::string& name, const RootSet& roots, int count,
                ListingDigits digits = ListingDigits::kSix);

}  // namespace velk
