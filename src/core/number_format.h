#pragma once

#include <string>

namespace velk {

// Numbers written to the log or to files never show "-0". For a value printed with "%Lg" only a
// true negative zero would, so it becomes +0; every other value passes unchanged.
long double WithoutNegativeZero(long double value);

// For a value printed with a fixed number of decimals ("%20.15Lf" has 15): a negative value that
// rounds to zero at that precision (such as -1e-30, which would print as "-0.000000000000000")
// becomes +0, as does a negative zero; every other value passes unchanged. `decimals` >= 0.
long double WithoutNegativeZero(long double value, int decimals);

// A coefficient, root, gain or multiplier as the design files, the multipliers file and the
// cascade listing write it, right-aligned in 20 characters: "%20.15Lf" where those 15 decimals
// hold 15 significant digits or more (zero, and every value that rounds to 0.1 or more in size),
// otherwise "%20.14Le", 15 significant digits in exponent form, so that a tiny value (a gain of
// 1e-25) reads back to its digits instead of to 0.000000000000000. Never "-0".
std::string ColumnNumber(long double value);

// A number as the program writes it into a text box (a design's stored values, the plot ranges
// set by the cursor and zoom commands): "%Lg", six significant digits, and "0" rather than "-0".
std::string BoxText(long double value);

// A value the user typed, given back to its box: "%Lg" where its six digits read back to the same
// long double, otherwise as many digits as that takes, so that a design loaded into the windows
// designs the same filter again.
std::string ExactBoxText(long double value);

// How many digits a listing gives its numbers: six significant digits ("%Lg"), as the message log
// lists a design, or every digit the long double needs to read back to itself, as the Listing
// window shows it for reading and copying.
enum class ListingDigits { kSix, kAll };

// A number of a listing with the digits asked for: BoxText or ExactBoxText.
std::string ListedNumber(long double value, ListingDigits digits);

}  // namespace velk
