// A walk through NTL's operations on polynomials over Zp. random_ZZ_pX(n) has n coefficients: its degree is below n.
#include <NTL/GF2X.h>
#include <NTL/ZZX.h>
#include <NTL/ZZ_pX.h>

#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout;

void comparison_demo() {
  // Two coefficients at most, so over a small modulus z has a real chance of being zero or one.
  const ZZ_pX z = random_ZZ_pX(2);
  cout << "comparison functions\n";
  cout << "z " << z << '\n';
  cout << "IsZero(z) " << IsZero(z) << '\n';
  cout << "IsOne(z) " << IsOne(z) << "\n\n";
}

void addition_demo() {
  ZZ_pX x;  // A new polynomial is zero.
  cout << "addition functions\n";
  cout << "x " << x << '\n';
  const ZZ_pX y = random_ZZ_pX(3);
  x = random_ZZ_pX(6);
  cout << "x + y " << x + y << '\n';
  cout << "x - y " << x - y << '\n';
  cout << "-x " << -x << "\n\n";
}

void multiplication_demo() {
  const ZZ_pX x = random_ZZ_pX(6);
  const ZZ_pX y = random_ZZ_pX(3);
  cout << "multiplication functions\n";
  cout << "x " << x << "\ny " << y << '\n';
  cout << "x * y " << x * y << '\n';
  cout << "sqr(y) " << sqr(y) << '\n';
  // This is the cube of y, of degree 6 at most.
  cout << "power(y) " << power(y, 3) << "\n\n";
}

void shift_demo() {
  const GF2X a = random_GF2X(3);
  const ZZ_pX y = random_ZZ_pX(3);
  cout << "shift operations\n";
  cout << "a " << a << "\ny " << y << '\n';
  cout << "LeftShift(y) " << LeftShift(y, 2) << '\n';
  // A right shift drops the low coefficients: 2 + 3X + 4X^2 becomes 3 + 4X. The left shift above
  // loses nothing.
  cout << "RightShift(y) " << RightShift(y, 1) << '\n';
  cout << "MulByX(a) " << MulByX(a) << "\n\n";
}

void division_demo() {
  const ZZ_pX x = random_ZZ_pX(5);
  // It starts as zero, so the loop draws at least once and goes on until y can serve as a divisor.
  ZZ_pX y;
  while (IsZero(y)) y = random_ZZ_pX(5);
  cout << "division functions\n";
  cout << "x " << x << "\ny " << y << '\n';
  // The remainder is dropped; if deg(x) < deg(y), the quotient is zero.
  cout << "x / y " << x / y << '\n';

  ZZ_pX q, r;
  DivRem(q, r, x, y);
  cout << "DivRem(q,r,x,y): q = a/b = " << q << " r = a%b = " << r << '\n';
  div(q, x, y);
  cout << "div(x,y) " << q << '\n';
  rem(r, x, y);
  cout << "rem(x,y) " << r << '\n';
  // Prints 1 exactly when y divides x without a remainder, that is, when r above is zero.
  cout << "divide(x,y) " << divide(x, y) << '\n';
}

void gcd_demo() {
  const ZZ_pX x = random_ZZ_pX(3);
  const auto y = read_list<ZZ_pX>();
  cout << "GCD\n";
  cout << "x " << x << "\ny " << y << '\n';
  cout << "GCD(x,y) " << GCD(x, y) << '\n';

  ZZ_pX d, s, t;
  // d is the same monic divisor as above; s and t are the factors that combine x and y into it.
  XGCD(d, s, t, x, y);
  cout << "d = XGCD(d,s,t,x,y), xs+yt = d \n";
  cout << "d= " << d << " s= " << s << " t= " << t << "\n\n";
}

namespace {

// Takes a copy, because SetCoeff and SetX overwrite it.
void show_coefficient_access(ZZ_pX x) {
  cout << "x " << x << '\n';
  cout << "deg(x) " << deg(x) << '\n';
  // coeff gives zero beyond the degree, where x[4] would be out of range.
  cout << "coeff(x,4) " << coeff(x, 4) << '\n';
  cout << "LeadCoeff(x) " << LeadCoeff(x) << '\n';
  cout << "ConstTerm(x) " << ConstTerm(x) << '\n';
  SetCoeff(x, 1, 3);
  cout << "SetCoeff(x,1,3) " << x << '\n';
  // Replaces the whole polynomial by X, so IsX prints 1 whatever x was.
  SetX(x);
  cout << "SetX(x) " << x << '\n';
  cout << "IsX(x) " << IsX(x) << '\n';
}

void show_conversions(const ZZ_pX& x) {
  cout << "x " << x << '\n';
  // The derivative of a constant is zero, and MakeMonic leaves a zero polynomial as it is.
  ZZ_pX a = diff(x);
  cout << "diff(a,x) " << a << x << '\n';
  MakeMonic(a);
  cout << "MakeMonic(a) " << a << '\n';
  // Overwrites the derivative with the coefficients of x in opposite order: 1 + 2X + 3X^2 gives 3
  // + 2X + X^2.
  reverse(a, x);
  cout << "reverse(a) " << a << "\n\n";
  // The vector has exactly 3 entries: higher coefficients are cut off and absent ones are zero.
  const vec_ZZ_p v = VectorCopy(x, 3);
  cout << "VectorCopy(v,x,3)" << v << '\n';
  // Each residue becomes an integer from 0 to p - 1. MaxBits then takes the longest: a largest
  // coefficient of 16 gives 5.
  const ZZX over_integers = to_ZZX(a);
  cout << "max " << over_integers << '\n';
  cout << "MaxBits(max) " << MaxBits(over_integers) << '\n';
}

void show_bit_counts(const GF2X& gf) {
  cout << "gf " << gf << '\n';
  // For X^3 + X the weight is 2, NumBits is 4, one more than the degree, and NumBytes is 1.
  cout << "weight(gf) " << weight(gf) << '\n';
  cout << "NumBits(gf) " << NumBits(gf) << '\n';
  cout << "NumBytes(gf) " << NumBytes(gf) << '\n';
}

}  // namespace

void utility_routines_demo() {
  cout << "utility routines\n";
  show_coefficient_access(random_ZZ_pX(6));
  show_conversions(random_ZZ_pX(6));
  show_bit_counts(random_GF2X(10));
}

// The polynomial of degree below 4 that takes the value 3^(k-1) at k = 1, 2, 3, 4.
void interpolation_demo() {
  cout << "polynomial evaluation and related problems\n";
  // Must come before the first ZZ_p below. Interpolation divides by differences of the points, and
  // 1 to 4 stay distinct modulo the prime 7.
  ZZ_p::init(ZZ(7));
  const ZZ_p g_p(3);
  vec_ZZ_p i, gi;
  for (long k = 1; k <= 4; ++k) {
    i.append(ZZ_p(k));
    // The values are 1, 3, 2, 6, since 9 and 27 are reduced modulo 7.
    gi.append(power(g_p, k - 1));
  }
  cout << i << ' ' << gi << '\n';
  const ZZ_pX inverse = interpolate(i, gi);
  cout << inverse;
}
