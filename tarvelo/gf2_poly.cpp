#include "tarvelo/gf2_poly.hpp"

#include <cstdio>

gf2_poly::gf2_poly(int n) : coef(std::make_unique<int[]>(n)), size(n) {}

void gf2_poly::print() const {
  for (int i = 0; i < size; ++i) std::printf("%d, ", coef[i]);
  std::printf("\n");
}

gf2_poly& gf2_poly::shift(int k) {
  for (int i = size - 1; i >= 0; --i) coef[i] = i >= k ? coef[i - k] : 0;
  return *this;
}

gf2_poly& gf2_poly::assign(const gf2_poly& o) {
  for (int i = 0; i < size; ++i) coef[i] = o.coef[i];
  return *this;
}

gf2_poly& gf2_poly::add(const gf2_poly& o) {
  for (int i = 0; i < size; ++i) coef[i] = (coef[i] + o.coef[i]) % 2;
  return *this;
}

std::unique_ptr<int[]> berlekamp_massey_gf2(int n, const int* bits) {
  // C, of length L, generates the bits so far. B is what C was before L last grew, at bit m.
  gf2_poly s(n + 1), C(n + 1), B(n + 1), T(n + 1), BB(n + 1);
  for (int i = 0; i < n; ++i) s.set(i, bits[i]);
  C.set(0, 1);
  B.set(0, 1);
  int L = 0;
  int m = -1;

  for (int N = 0; N < n; ++N) {
    int d = s.get(N);  // The discrepancy: odd if C predicts the wrong bit.
    for (int i = 1; i <= L; ++i) d += C.get(i) * s.get(N - i);
    if (d % 2 != 1) continue;

    // B was wrong at bit m and right before it, so X^(N-m) B corrects bit N and spoils no earlier one.
    T.assign(C);
    C.add(BB.assign(B).shift(N - m));
    if (L <= N / 2) {
      L = N + 1 - L;
      m = N;
      B.assign(T);
    }
  }

  auto result = std::make_unique<int[]>(L + 2);
  result[0] = L;
  for (int i = 0; i <= L; ++i) result[1 + i] = C.get(i);
  return result;
}
