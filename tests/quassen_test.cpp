/*
 * Checks elliptic-curve arithmetic over small prime fields against written-out multiples, the
 * group axioms and exhaustive search. Each case that calculates directly first sets NTL's global
 * modulus, because points, curve coefficients and sums all belong to whichever ZZ_p is current.
 * One case drives the quassen program through its console dialogue instead.
 */
#include <vector>

#include "quassen/curve.hpp"
#include "tests/process.hpp"
#include "tests/text.hpp"

using namespace NTL;

namespace {

vec_ZZ_p point(long x, long y) {
  return conv<vec_ZZ_p>(text_of("[", x, " ", y, "]").c_str());
}

// Trying all p^2 pairs and adding infinity makes the size of the list the order of the group.
std::vector<vec_ZZ_p> group_of(const Curve& curve) {
  std::vector<vec_ZZ_p> points{curve.point_at_infinity()};
  for (long x = 0; x < ZZ_p::modulus(); ++x) {
    for (long y = 0; y < ZZ_p::modulus(); ++y) {
      if (y * y == x * x * x + curve.a * x + curve.b) points.push_back(point(x, y));
    }
  }
  return points;
}

TEST(Quassen, CurveIsSingularExactlyWhenTheCubicHasADoubleRoot) {
  for (const long p : {7, 11}) {
    ZZ_p::init(ZZ(p));
    for (long a = 0; a < p; ++a) {
      for (long b = 0; b < p; ++b) {
        bool has_double_root = false;
        // A double root is a common zero of the cubic and its derivative: a = 4, b = 2 modulo 7
        // has one at x = 1, where both sums are 7. Searching the field suffices, since a double
        // root outside it would bring a conjugate double root, too many for a cubic.
        for (long x = 0; x < p; ++x) has_double_root |= (x * x * x + a * x + b) % p == 0 && (3 * x * x + a) % p == 0;
        EXPECT_EQ((Curve{ZZ_p(a), ZZ_p(b)}.is_singular()), has_double_root) << a << ", " << b << " modulo " << p;
      }
    }
  }
}

TEST(Quassen, OriginIsThePointAtInfinityByDefault) {
  ZZ_p::init(ZZ(7));
  EXPECT_EQ(add_points(point(0, 1), point(2, 2), ZZ_p(1)), point(0, 6));
  EXPECT_EQ(add_points(point(0, 1), point(0, 6), ZZ_p(1)), point(0, 0));
  std::string multiples;
  for (long k = 0; k <= 7; ++k) multiples += text_of(multiply_point(point(0, 1), ZZ_p(1), k));
  EXPECT_EQ(multiples, "[0 0][0 1][2 5][2 2][0 6][0 0][0 1][2 5]");
}

TEST(Quassen, CurveThroughTheOriginHasAnotherPointAtInfinity) {
  ZZ_p::init(ZZ(5));
  // With b = 0 the pair (0, 0) lies on the curve, here as twice (2, 1), so infinity is the empty
  // vector instead.
  const Curve curve{ZZ_p(4), ZZ_p(0)};
  std::string multiples;
  for (long k = 1; k <= 4; ++k)
    multiples += text_of(multiply_point(point(2, 1), curve.a, k, curve.point_at_infinity()));
  EXPECT_EQ(multiples, "[2 1][0 0][2 4][]");
}

TEST(Quassen, DialogueDoublesAndMultipliesOnACurveThroughTheOrigin) {
  const std::string console = run("quassen", "5 4 0 A [2 1] [2 1] N A [2 1] 4 N <exit>").console;
  EXPECT_TRUE(contains(console, "Sucet bodov P = [2 1] a Q = [2 1] je: [0 0]\n"));
  EXPECT_TRUE(contains(console, "\n4 nasobok bodu P = [2 1] je: []\n"));
}

TEST(Quassen, PointsObeyTheGroupLaw) {
  const long cases[][3] = {{5, 4, 0}, {11, 1, 0}, {7, 2, 4}, {13, 0, 3}};
  for (const auto& [p, a, b] : cases) {
    ZZ_p::init(ZZ(p));
    const Curve curve{ZZ_p(a), ZZ_p(b)};
    const vec_ZZ_p infinity = curve.point_at_infinity();
    const auto sum = [&](const vec_ZZ_p& P, const vec_ZZ_p& Q) { return add_points(P, Q, curve.a, infinity); };
    const std::vector<vec_ZZ_p> points = group_of(curve);
    for (const vec_ZZ_p& P : points) {
      ASSERT_EQ(sum(P, infinity), P);
      // The group order times any point is infinity.
      ASSERT_EQ(multiply_point(P, curve.a, points.size(), infinity), infinity);
      for (const vec_ZZ_p& Q : points) {
        ASSERT_TRUE(curve.contains(sum(P, Q))) << P << Q;
        ASSERT_EQ(sum(P, Q), sum(Q, P));
        for (const vec_ZZ_p& R : points) ASSERT_EQ(sum(sum(P, Q), R), sum(P, sum(Q, R)));
      }
    }
  }
}

TEST(Quassen, TableHoldsARootOfEverySquareAndOfNothingElse) {
  for (const long p : {17, 19}) {  // NTL takes roots in different ways for p = 1 and p = 3 (mod 4).
    ZZ_p::init(ZZ(p));
    const Curve curve{ZZ_p(2), ZZ_p(3)};
    const mat_ZZ m = tabulate(curve);
    for (long x = 0; x < p; ++x) {
      bool has_root = false;
      // A zero y does not count, because 0 in the table also means no root: for x = p - 1 the
      // cubic is -1 - 2 + 3 = 0.
      for (long y = 0; y < p; ++y) has_root |= curve.contains(point(x, y)) && y != 0;
      EXPECT_EQ(m[row_y][x] != 0, has_root) << x;
      EXPECT_EQ(sqr(m[row_y][x]) % p, has_root ? m[row_y_squared][x] : ZZ(0)) << x;
    }
  }
}

}  // namespace
