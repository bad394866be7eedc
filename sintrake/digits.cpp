#include "sintrake/digits.hpp"

#include <cmath>

using namespace NTL;

double decimal_log(double x) {
  static const double ln_10 = std::log(10.0);
  return std::log(x) / ln_10;
}

long leading_digit_position(const ZZ& x) {
  if (x == 0) return 0;
  // Near a power of ten, rounding can put the estimate off by one in either direction.
  const long estimate = static_cast<long>(decimal_log(to_double(abs(x))));
  if (abs(x) < power_ZZ(10, estimate)) return estimate - 1;
  if (abs(x) >= power_ZZ(10, estimate + 1)) return estimate + 1;
  return estimate;
}

ZZ digit_at(const ZZ& x, long i) {
  const ZZ divisor = power_ZZ(10, i);
  return ZZ(sign(x) * (abs(x) / divisor % 10));
}
