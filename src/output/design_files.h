#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/design.h"
#include "core/design_table.h"
#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// The files of a design are named "<base>.<extension>" in `directory`; an empty directory is the
// process's current directory. Each writer replaces an existing file, writes line feeds as
// CR LF, logs its "... saved in file <path>" line after closing the file and returns true; a file
// that cannot be written gives "* Could not write file <path>: <reason>" and false instead.

std::string DesignFilePath(const std::string& directory, const std::string& base,
                           const std::string& extension);

// The degree glued to a[0] (a blank between them when a[0] is in exponent form, which fills its
// column), the coefficients a[0..degree], the multiplier and `factor`.
bool WritePolynomialFile(MessageLog& log, const std::string& directory, const std::string& base,
                         const std::string& extension, const Polynomial& p, long double factor);

// The count p.degree, the roots 1..p.degree of `roots`, p's multiplier and `factor`, the last
// with no line feed after it.
bool WriteRootsFile(MessageLog& log, const std::string& directory, const std::string& base,
                    const std::string& extension, const RootSet& roots, const Polynomial& p,
                    long double factor);

// The six coefficients of a section with their names, in the order of its block in the biquad
// file and in the cascade listing: b2, b1, b0, a2, a1, a0.
std::array<std::pair<const char*, long double>, 6> CoefficientRows(const BiquadSection& section);

// The coefficients of the cascade sections 1..nSections of `design`, in "<title>.biq".
bool WriteBiquadFile(MessageLog& log, const std::string& directory, const Design& design);

// Writes the design in slot `index` (0-based) of the table: numerator and denominator polynomials
// and roots (continuous or digital), and the cascade when one was designed. A design that is not
// approximated, or an index outside the usable slots, writes and logs nothing; a title that
// cannot name a file is refused with a message and nothing is written. Stops at the first file
// that cannot be written. Returns false when a file was refused or could not be written.
bool SaveDesign(MessageLog& log, const DesignTable& table, int index, const std::string& directory);

// The files SaveDesign writes for `design` in `directory`, in the order it writes them; none for a
// design that is not approximated or whose title cannot name a file.
std::vector<std::string> DesignFilePaths(const Design& design, const std::string& directory);

// Those of `paths` that name an existing file: what saving would replace, to ask about first.
std::vector<std::string> ExistingFiles(const std::vector<std::string>& paths);

}  // namespace velk
