// The decimal digits of an integer.
#pragma once

#include <NTL/ZZ.h>

/// The logarithm to the base 10.
double decimal_log(double x);

/// The number of decimal digits of x less one; 0 for x = 0. Requires an x that fits a double.
long leading_digit_position(const NTL::ZZ& x);

/// The digit of |x| with the place value 10^i, given the sign of x.
NTL::ZZ digit_at(const NTL::ZZ& x, long i);
