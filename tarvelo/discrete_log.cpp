#include "tarvelo/discrete_log.hpp"

#include <iostream>
#include <map>

#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout;

// beta = alpha^(im + j) exactly when beta (alpha^-m)^i = alpha^j.
GiantSteps baby_step_giant_step(const ZZ& alpha, const ZZ& beta, const ZZ& p) {
  const ZZ m = SqrRoot(p - 1);
  std::map<ZZ, long> aj;  // For each power alpha^j with j < m, the least such j.
  for (long j = 0; j < m; ++j) aj.emplace(PowerMod(alpha, j, p), j);

  const ZZ aminm = PowerMod(alpha, -m, p);
  ZZ y = beta;
  long i = 0;  // It may reach m and beyond, since m^2 can fall short of p - 1.
  for (; !aj.contains(y); ++i) y = MulMod(y, aminm, p);
  return {m, aminm, i * m + aj[y]};
}

void discrete_log_demo() {
  ZZ p, alpha;
  do {
    p = NextPrime(RandomBits_ZZ(25));
    alpha = RandomBits_ZZ(20);
  } while (alpha == 0 || alpha >= p);
  const ZZ ord = p - 1;
  const ZZ x = RandomBits_ZZ(20);
  const ZZ beta = PowerMod(alpha, x, p);
  cout << "p = " << p << "\nord = " << ord << "\nalpha = " << alpha << "\nx = " << x << "\nbeta = " << beta << '\n';

  const GiantSteps steps = baby_step_giant_step(alpha, beta, p);
  cout << "m = " << steps.m << '\n';
  cout << "alpha^-m = " << steps.aminm << '\n';
  cout << "i*m + j = " << steps.logarithm << '\n';
}
