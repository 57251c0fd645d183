#pragma once

#include <string>

#include "core/design.h"
#include "core/design_table.h"
#include "core/message_log.h"
#include "core/number_format.h"
#include "core/polynomial.h"
#include "core/polynomial_listing.h"
#include "core/root_set.h"

namespace velk {

// Logs the sections 1..nSections of the design's cascade: their poles, zeros and gains, then the
// numerator and denominator coefficients of each. With ListingDigits::kAll every number, the
// coefficients included, shows all the digits that read back to it.
void PrintCascade(MessageLog& log, const Design& design,
                  ListingDigits digits = ListingDigits::kSix);

// Logs slot `index` (0-based) of the table: heading, numerator and denominator with their roots,
// the cascade when one was designed and, for a continuous design, the normalization factor. The
// w,Q rows of a digital design give w (rad/s) and Q of each root's continuous equivalent fs ln z,
// for the roots whose equivalent is clearly off both axes (none for the unit circle). A
// design that is not approximated, or an index outside the usable slots, logs nothing. Numbers
// have `digits`.
void ListDesign(MessageLog& log, const DesignTable& table, int index,
                ListingDigits digits = ListingDigits::kSix);

}  // namespace velk
