// A polynomial over GF(2) in a plain array, and the Berlekamp-Massey algorithm on it.
#pragma once

#include <memory>

/// Entry i is the coefficient of X^i. The size never changes, and no index is checked.
class gf2_poly {
 public:
  /// The zero polynomial with n entries.
  explicit gf2_poly(int n = 200);

  void print() const;
  void set(int i, int v) { coef[i] = v; }
  int get(int i) const { return coef[i]; }

  /// Multiplies by X^k; coefficients moved past the last entry are lost. Requires 0 <= k <= size.
  gf2_poly& shift(int k);

  /// Both require an `o` with at least as many entries.
  gf2_poly& assign(const gf2_poly& o);
  gf2_poly& add(const gf2_poly& o);

 private:
  std::unique_ptr<int[]> coef;
  int size;
};

/// The shortest linear feedback shift register that generates the n bits, as the L + 2 entries L, C0, ..., CL:
/// C0 = 1, and s_N = C1 s_(N-1) + ... + CL s_(N-L) (mod 2) for every N >= L.
std::unique_ptr<int[]> berlekamp_massey_gf2(int n, const int* bits);
