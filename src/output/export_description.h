#pragma once

#include <string>
#include <vector>

#include "core/band_limits.h"
#include "core/design.h"
#include "core/frequency_unit.h"

namespace velk {

// The band edges a design was made with: the boxes of the four band-limit windows and the
// frequency unit they were typed in, as they stood when the design ran. The design itself does
// not keep them; the exports write them into the requirements.
struct DesignEdges {
  BandLimits limits;
  int frequencyUnit = kUnitRadiansPerSecond;
};

// The edges of the limits window of `filterType`, in the window's box order, as numbers. A box
// that is not a number throws NotANumber.
std::vector<long double> EdgeValues(const DesignEdges& edges, int filterType);

// The names of the requirements's choices, as velk-design's options spell them.
const char* FilterTypeName(int filterType);        // "lowpass", "highpass", ...
const char* ApproximationName(int approximation);  // "butterworth", ..., "irregular"
const char* TimeKindName(int timeKind);            // "continuous", "bilinear", "ldi"
const char* FrequencyUnitName(int frequencyUnit);  // "hz", "rad/s"

// One line stating the design for the comment at the head of an export, for example
// "elliptic bandpass of order 4, bilinear, sampling frequency 10 Hz, Amax 1 dB, Amin 40 dB,
// edges 0.5 0.8 1.25 2 rad/s".
std::string DescribeDesign(const Design& design, const DesignEdges& edges);

// `text` made safe for a one-line comment: control characters become blanks, and "/*" and "*/"
// are broken so that the text can stand inside a C block comment.
std::string CommentText(const std::string& text);

}  // namespace velk
