#include "morvane/cyclotomic.hpp"

using namespace NTL;

vec_ZZ list_divisors(const ZZ& n) {
  vec_ZZ divisors;
  divisors.append(ZZ(1));
  for (ZZ divisor(2); divisor <= n; ++divisor) {
    if (divide(n, divisor)) divisors.append(divisor);
  }
  return divisors;
}

ZZ mobius(const ZZ& n) {
  ZZ m(1);
  for (const ZZ& d : list_divisors(n)) {
    if (!ProbPrime(d)) continue;
    if (divide(n, d * d)) return ZZ(0);
    m = -m;
  }
  return m;
}

ZZ multiplicative_order(const ZZ& d, const ZZ& p) {
  if (GCD(d, p) != 1) LogicError("multiplicative_order: p and d share a factor");
  ZZ i(1);
  if (d == 1) return i;
  for (ZZ p_to_i = p % d; p_to_i != 1; p_to_i = p_to_i * p % d) ++i;
  return i;
}

ZZ_pX x_to_n_minus_one(long n) {
  ZZ_pX poly(-1);
  SetCoeff(poly, n);
  return poly;
}

// Moebius inversion of x^n - 1 = product of Q_d gives Q_n = product of (x^d - 1)^mu(n/d), both over all d | n.
ZZ_pX cyclotomic_polynomial(const ZZ& n) {
  ZZ_pX polyQ(1);
  ZZ_pX tmp2(1);  // The denominator: the factors with the exponent -1.
  for (const ZZ& d : list_divisors(n)) {
    const ZZ_pX tmp = x_to_n_minus_one(to_long(d));
    const ZZ quocient = n / d;
    const ZZ e = mobius(quocient);
    if (e == 1) polyQ *= tmp;
    if (e == -1) tmp2 *= tmp;
  }
  return polyQ / tmp2;
}
