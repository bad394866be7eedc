// The demonstrations with random operands, called directly under many seeds: what must hold between their values.
#include <NTL/GF2X.h>
#include <NTL/ZZX.h>
#include <NTL/ZZ_pXFactoring.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "tarvelo/demos.hpp"
#include "tests/text.hpp"

using namespace NTL;

namespace {

/// The printed values of one run for each seed. Every run has to match the dialogue of tarvelo-`name`.
std::vector<Values> runs(void (*demo)(), const std::string& name, long seeds) {
  std::vector<Values> all;
  for (long seed = 0; seed < seeds; ++seed) {
    std::stringbuf typed(dialogue_file("tarvelo-" + name + ".in"));
    std::stringbuf printed;
    // Exchanging the buffers lets the demonstration talk to strings while it uses cin and cout as
    // usual. It also resets each stream's state, so an end of input met in one run does not stop
    // the next.
    std::streambuf* const usual_input = std::cin.rdbuf(&typed);
    std::streambuf* const usual_output = std::cout.rdbuf(&printed);
    SetSeed(ZZ(seed));
    demo();
    // Both streams must let go of the local buffers before these are destroyed at the end of the
    // iteration.
    std::cin.rdbuf(usual_input);
    std::cout.rdbuf(usual_output);
    all.push_back(match(printed.str(), dialogue_file("tarvelo-" + name + ".out")));
  }
  return all;
}

// A small modulus makes zero and constant operands common.
TEST(TarveloRandom, ArithmeticLinesAgreeWithTheirOperands) {
  // Printed coefficients are read back under the current modulus, so it has to stay the same up to
  // the comparisons.
  ZZ_p::init(ZZ(3));
  for (const Values& v : runs(comparison_demo, "comparison", 50)) {
    EXPECT_EQ(v.integer("is_zero"), v.polynomial("z") == 0);
    EXPECT_EQ(v.integer("is_one"), v.polynomial("z") == 1);
  }
  for (const Values& v : runs(addition_demo, "addition", 10)) {
    // y cancels in (x + y) + (x - y) = 2x, and modulo 3 the factor -2 is 1, so the check keeps its
    // force.
    EXPECT_EQ(v.polynomial("sum") + v.polynomial("difference"), -2 * v.polynomial("minus_x"));
  }
  for (const Values& v : runs(multiplication_demo, "multiplication", 10)) {
    const ZZ_pX y = v.polynomial("y");
    EXPECT_EQ(v.polynomial("product"), v.polynomial("x") * y);
    EXPECT_EQ(v.polynomial("square"), y * y);
    EXPECT_EQ(v.polynomial("cube"), y * y * y);
  }
  const ZZ_pX X(INIT_MONO, 1);
  for (const Values& v : runs(shift_demo, "shift", 10)) {
    EXPECT_EQ(v.polynomial("left"), v.polynomial("y") * X * X);
    EXPECT_EQ(v.polynomial("right"), v.polynomial("y") / X);
    EXPECT_EQ(v.polynomial("ax"), v.polynomial("a") * X);
  }
}

TEST(TarveloRandom, DivisionNeverDrawsAZeroDivisor) {
  ZZ_p::init(ZZ(2));  // One draw in 32 is zero.
  for (const Values& v : runs(division_demo, "division", 300)) {
    EXPECT_EQ(v.polynomial("q") * v.polynomial("y") + v.polynomial("r"), v.polynomial("x"));
    // A zero y would fail here: its degree is -1, and no remainder has a smaller one.
    EXPECT_LT(deg(v.polynomial("r")), deg(v.polynomial("y")));
    EXPECT_EQ(v.integer("divides"), v.polynomial("r") == 0);
  }
}

TEST(TarveloRandom, GcdIsACommonDivisorAndACombinationOfTheOperands) {
  ZZ_p::init(ZZ(17));
  // Modulo 17 this is (X - 1)(X + 1), so a random x can share a factor with it.
  const ZZ_pX y = conv<ZZ_pX>("[16 0 1]");
  for (const Values& v : runs(gcd_demo, "gcd", 100)) {
    const ZZ_pX x = v.polynomial("x"), d = v.polynomial("d");
    EXPECT_EQ(x * v.polynomial("s") + y * v.polynomial("t"), d);
    // A common divisor of x and y divides every combination of them, so a combination that is
    // itself a common divisor is the greatest one.
    EXPECT_TRUE(divide(x, d) && divide(y, d));
  }
}

TEST(TarveloRandom, UtilityRoutinesDescribeThePrintedPolynomials) {
  ZZ_p::init(ZZ(5));
  for (const Values& v : runs(utility_routines_demo, "utility-routines", 100)) {
    const ZZ_pX first = v.polynomial("first"), x = v.polynomial("x"), derivative = v.polynomial("derivative");
    EXPECT_EQ(v.integer("degree"), deg(first));
    EXPECT_EQ(v.get<ZZ_p>("fourth"), coeff(first, 4));
    EXPECT_EQ(v.get<ZZ_p>("leading"), coeff(first, deg(first)));
    EXPECT_EQ(v.get<ZZ_p>("constant"), coeff(first, 0));
    EXPECT_EQ(v.polynomial("changed") - first, ZZ_pX(INIT_MONO, 1, 3 - coeff(first, 1)));
    EXPECT_EQ(derivative, diff(x));
    EXPECT_EQ(v.polynomial("monic") * LeadCoeff(derivative), derivative);
    // The degree is passed because a zero constant term shortens the reversal: X^2 + X becomes X +
    // 1, and only reversal at degree 2 restores it.
    EXPECT_EQ(reverse(v.polynomial("reversed"), deg(x)), x);
    EXPECT_EQ(v.polynomial("v"), trunc(x, 3));
    EXPECT_EQ(v.integer("max_bits"), MaxBits(v.get<ZZX>("reversed")));
    EXPECT_EQ(v.integer("weight"), std::ranges::count(v.texts.at("gf"), '1'));
    // The zero polynomial has degree -1 and thus 0 bits; 9 bits take (9 + 7) / 8 = 2 bytes.
    EXPECT_EQ(v.integer("bits"), deg(v.get<GF2X>("gf")) + 1);
    EXPECT_EQ(v.integer("bytes"), (v.integer("bits") + 7) / 8);
  }
}

// That the plaintext is the message is part of both patterns.
TEST(TarveloRandom, PublicKeyValuesFollowFromTheKeys) {
  for (const Values& v : runs(rsa_demo, "rsa", 5)) {
    const ZZ p = v.integer("p"), q = v.integer("q");
    EXPECT_TRUE(ProbPrime(p) && ProbPrime(q));
    EXPECT_EQ(v.integer("n"), p * q);
    EXPECT_EQ(v.integer("phin"), (p - 1) * (q - 1));
    EXPECT_EQ(v.integer("e") * v.integer("d") % v.integer("phin"), 1);
    EXPECT_EQ(v.integer("ct"), PowerMod(v.integer("msg"), v.integer("e"), p * q));
  }
  for (const Values& v : runs(elgamal_demo, "elgamal", 5)) {
    const ZZ p = v.integer("p"), a = v.integer("a");
    EXPECT_EQ(v.integer("beta"), PowerMod(v.integer("alpha"), a, p));
    // y1^a equals beta^k for the exponent k drawn in the run, so the private exponent stands in
    // for k.
    EXPECT_EQ(v.integer("y2"), 11 * PowerMod(v.integer("y1"), a, p) % p);
  }
}

TEST(TarveloRandom, DiscreteLogarithmLeadsBackToBeta) {
  for (const Values& v : runs(discrete_log_demo, "discrete-log", 300)) {  // One draw in 64 has alpha >= p.
    const ZZ p = v.integer("p"), alpha = v.integer("alpha");
    EXPECT_EQ(v.integer("ord"), p - 1);
    EXPECT_EQ(v.integer("m"), SqrRoot(p - 1));
    EXPECT_EQ(PowerMod(alpha, v.integer("m"), p) * v.integer("aminm") % p, 1);
    EXPECT_EQ(PowerMod(alpha, v.integer("x"), p), v.integer("beta"));
    EXPECT_EQ(PowerMod(alpha, v.integer("logarithm"), p), v.integer("beta"));
    // Exponents that differ by a multiple of p - 1 give the same power, so x itself need not come
    // back, only the smallest such exponent.
    EXPECT_LE(v.integer("logarithm"), v.integer("x"));
  }
}

TEST(TarveloRandom, MinimalPolynomialsVanishAtThePolynomialAndNoProperDivisorDoes) {
  // The values are kept as text, which allows the same runs to be read modulo 11 first and modulo
  // 3 afterwards.
  const std::vector<Values> all = runs(minimal_polynomial_demo, "minimal-polynomial", 3000);
  ZZ_p::init(ZZ(11));
  for (const Values& v : all) {  // One draw in 11 has a repeated factor, one in 1331 is zero.
    ZZ_pX product(1);
    for (const ZZ_pX& factor : v.get<vec_ZZ_pX>("factors")) {
      EXPECT_TRUE(DetIrredTest(factor)) << factor;
      product *= factor;
    }
    EXPECT_EQ(product, v.polynomial("monic"));
    EXPECT_EQ(product * LeadCoeff(v.polynomial("random")), v.polynomial("random"));
  }
  ZZ_p::init(ZZ(3));
  for (const Values& v : all) {
    // Instead of all proper divisors, it is enough to take one prime factor away at a time, since
    // every proper divisor divides one of these quotients. For X^2 (X + 1) they are X (X + 1) and
    // X^2.
    const auto is_minimal = [g = v.polynomial("g")](const ZZ_pX& h, const ZZ_pX& f) {
      // CanZass needs a monic argument, so this test comes first.
      if (!IsOne(LeadCoeff(h))) return false;
      for (const auto& factor : CanZass(h)) {
        if (CompMod(h / factor.a, g, f) == 0) return false;
      }
      return IsZero(CompMod(h, g, f)) != 0;
    };
    EXPECT_TRUE(is_minimal(v.polynomial("minimal"), v.polynomial("f")));
    EXPECT_TRUE(is_minimal(v.polynomial("in_field"), v.polynomial("irreducible")));
    // divide(a, b) asks whether b divides a: the probabilistic result may lack factors of the
    // minimal polynomial but has no others.
    EXPECT_TRUE(divide(v.polynomial("minimal"), v.polynomial("probable")));
  }
}

}  // namespace
