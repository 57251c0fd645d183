#pragma once

#include <string>

#include "core/design.h"

namespace velk {

// The names of the requirements's choices, as velk-design's options spell them.
const char* FilterTypeName(FilterType filterType);               // "lowpass", "highpass", ...
const char* ApproximationName(ApproximationKind approximation);  // "butterworth", ..., "irregular"
const char* TimeKindName(TimeKind timeKind);                     // "continuous", "bilinear", "ldi"
const char* FrequencyUnitName(FrequencyUnit frequencyUnit);      // "hz", "rad/s"

// One line stating the design for the comment at the head of an export, for example
// "elliptic bandpass of order 4, bilinear, sampling frequency 10 Hz, Amax 1 dB, Amin 40 dB,
// edges 0.5 0.8 1.25 2 rad/s".
std::string DescribeDesign(const Design& design);

// `text` made safe for a one-line comment: control characters become blanks, and "/*" and "*/"
// are broken so that the text can stand inside a C block comment.
std::string CommentText(const std::string& text);

}  // namespace velk
