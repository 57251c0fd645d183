#pragma once

#include <string>

#include "app/design.h"
#include "app/design_table.h"
#include "app/message_log.h"
#include "numeric/polynomial.h"
#include "numeric/root_set.h"

namespace velk {

// Logs "Polynomial <name>:", one "a(i): ..." line per coefficient 0..degree, then the multiplier.
void PrintPolynomial(MessageLog& log, const std::string& name, const Polynomial& p);

// Logs the roots 1..p.degree of `roots`, then natural frequency w and quality factor Q of every
// root clearly in the upper half plane and off the imaginary axis (one per complex pair).
void PrintRoots(MessageLog& log, const std::string& name, const RootSet& roots,
                const Polynomial& p);

// Logs the sections 1..nSections of the design's cascade: their poles, zeros and gains, then the
// numerator and denominator coefficients of each.
void PrintCascade(MessageLog& log, const Design& design);

// Logs slot `index` (0-based) of the table: heading, numerator and denominator with their roots,
// the cascade when one was designed and, for a continuous design, the normalization factor. A
// design that is not approximated, or an index outside the usable slots, logs nothing.
void ListDesign(MessageLog& log, const DesignTable& table, int index);

}  // namespace velk
