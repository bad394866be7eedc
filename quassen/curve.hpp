// The elliptic curve y^2 = x^3 + ax + b over Zp, where p is the current modulus, a prime greater than 3.
// A point is the vector [x y].
#pragma once

#include <NTL/mat_ZZ.h>
#include <NTL/vec_ZZ_p.h>

/// [0 0], which stands for the point at infinity on every curve that does not pass through it.
NTL::vec_ZZ_p origin();

struct Curve {
  NTL::ZZ_p a, b;

  /// Whether 4a^3 + 27b^2 = 0: the cubic has a double root, and the points form no group.
  bool is_singular() const;

  /// The neutral element: [0 0], or [] when b = 0 makes (0, 0) a point of the curve.
  NTL::vec_ZZ_p point_at_infinity() const;

  /// Whether P, of any length, is a point of the curve or the point at infinity.
  bool contains(const NTL::vec_ZZ_p& P) const;
};

enum TableRow { row_x, row_x_cubed, row_ax, row_y_squared, row_y, row_count };

/// The table of values, with a column for each x in 0..p-1. y is one root of y^2, or 0 where there is none.
NTL::mat_ZZ tabulate(const Curve& curve);

/// P + Q by the chord-and-tangent rule. Requires points of the curve.
NTL::vec_ZZ_p add_points(const NTL::vec_ZZ_p& P, const NTL::vec_ZZ_p& Q, const NTL::ZZ_p& a,
                         const NTL::vec_ZZ_p& infinity = origin());

/// kP by repeated addition. Requires a point of the curve and k >= 0.
NTL::vec_ZZ_p multiply_point(const NTL::vec_ZZ_p& P, const NTL::ZZ_p& a, long k,
                             const NTL::vec_ZZ_p& infinity = origin());
