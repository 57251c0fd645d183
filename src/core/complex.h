#pragma once

namespace velk {

// A complex number in 80-bit extended precision.
struct Complex {
  long double re = 0;
  long double im = 0;
};

}  // namespace velk
