/*
 * Does the arithmetic of a curve under the current ZZ_p modulus, which must be set first. Points
 * are told from the neutral element by comparing vectors, so add_points and multiply_point need
 * the value that point_at_infinity gives for the same curve.
 */
#include "quassen/curve.hpp"

using namespace NTL;

vec_ZZ_p origin() {
  return vec_ZZ_p(INIT_SIZE, 2);
}

bool Curve::is_singular() const {
  const ZZ_p lside = power(a, 3);
  const ZZ_p rside = power(b, 2);
  return 4 * lside == -27 * rside;
}

vec_ZZ_p Curve::point_at_infinity() const {
  return b == 0 ? vec_ZZ_p() : origin();
}

bool Curve::contains(const vec_ZZ_p& P) const {
  if (P == point_at_infinity()) return true;
  return P.length() == 2 && sqr(P[1]) == power(P[0], 3) + a * P[0] + b;
}

mat_ZZ tabulate(const Curve& curve) {
  const ZZ& p = ZZ_p::modulus();
  mat_ZZ m(INIT_SIZE, row_count, to_long(p));
  for (long x = 0; x < p; ++x) {
    const ZZ_p pX = power(ZZ_p(x), 3);
    const ZZ_p mX = x * curve.a;
    const ZZ y_squared = rep(pX + mX + curve.b);
    m[row_x][x] = x;
    m[row_x_cubed][x] = rep(pX);
    m[row_ax][x] = rep(mX);
    m[row_y_squared][x] = y_squared;
    // The symbol is 0 for y^2 = 0 and -1 for a non-square; both leave the entry at its initial 0.
    if (Jacobi(y_squared, p) == 1) m[row_y][x] = SqrRootMod(y_squared, p);
  }
  return m;
}

vec_ZZ_p add_points(const vec_ZZ_p& P, const vec_ZZ_p& Q, const ZZ_p& a, const vec_ZZ_p& infinity) {
  if (P == infinity) return Q;
  if (Q == infinity) return P;
  const ZZ_p &x1 = P[0], &y1 = P[1];
  const ZZ_p &x2 = Q[0], &y2 = Q[1];
  // Also catches doubling a point with y = 0, where 2 * y1 could not be inverted. Past this test,
  // different points of the curve have different x, so x2 - x1 is invertible too.
  if (x1 == x2 && y1 == -y2) return infinity;  // The line through P and Q is vertical.

  const ZZ_p lambda = P == Q ? (3 * sqr(x1) + a) / (2 * y1) : (y2 - y1) / (x2 - x1);
  vec_ZZ_p result(INIT_SIZE, 2);
  result[0] = sqr(lambda) - x1 - x2;
  result[1] = lambda * (x1 - result[0]) - y1;
  return result;
}

vec_ZZ_p multiply_point(const vec_ZZ_p& P, const ZZ_p& a, long k, const vec_ZZ_p& infinity) {
  vec_ZZ_p result = infinity;
  for (long i = 0; i < k; ++i) result = add_points(P, result, a, infinity);
  return result;
}
