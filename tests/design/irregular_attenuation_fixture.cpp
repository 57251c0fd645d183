// The attenuation measurement of the approximation tests, built into the design tests too: the
// irregular designs are judged by the same independent reading of E and P.
#include "approx/attenuation_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
