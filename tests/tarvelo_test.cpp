// tarvelo's demonstrations with typed values, and its algorithms against brute force.
#include <NTL/ZZ_pEXFactoring.h>
#include <NTL/ZZ_pXFactoring.h>

#include <vector>

#include "tarvelo/discrete_log.hpp"
#include "tarvelo/gf2_poly.hpp"
#include "tests/process.hpp"
#include "tests/text.hpp"

using namespace NTL;

namespace {

TEST(Tarvelo, EndsAsItShould) {
  const struct {
    std::string program, input, ending;
  } cases[] = {
      {"earlier", "[[3 4]]", "\n\n[3 4]*0.2\n"},
      {"earlier", "[[1000000000000 1][1000000000001 1]]", " -0.1e-11]*0.1e13\n"},  // Nearly parallel.
      {"square-root-mod", "0 2 1", "zadaj aa je kvad zvysok\nm je prvocislo\nje rovne 2\ni= 2m/i= 1"},
      {"square-root-mod", "0 7 3", "zadaj am je prvocislo\ni= 3m/i= 2"},
      {"square-root-mod", "0 7 7", "zadaj am je prvocislo\ni= 3m/i= 2"},
      {"square-root-mod", "0 7 -1", "zadaj am je prvocislo\ni= 3m/i= 2"},
      {"square-root-mod", "0 13 -1", "zadaj aa je kvad zvysok\nm je prvocislo\ni= 4m/i= 3"},
      {"square-root-mod", "0 13 17", "zadaj aa je kvad zvysok\nm je prvocislo\ni= 4m/i= 3"},
      {"square-root-mod", "0 25 2", "zadaj am = p*q\ni= 5m/i= 5"},
      {"square-root-mod", "0 170141183460469231731687303715884105727 0",
       "i= 13043817825332782213m/i= 13043817825332782211"},
      {"square-root-mod", "1 7 10 4 2", "x^2 = 10 mod 7 nema riesenie\nzadaj modulo m zadaj am = p*q\ni= 2m/i= 2"},
      {"square-root-mod", "1 2 3 4 2", "x = - 1mod 2\nzadaj modulo m zadaj am = p*q\ni= 2m/i= 2"},
      {"polynomial-roots", "5 1 N 0", "[[1]]\n\nGCD( x^q - x , F )\nGCD = [[1]]\n\nfactors = []\ndeg1\n"},
      {"polynomial-roots", "2 100 A [[][][1]]", "GCD = [[] [1]]\n\nfactors = [[[[] [1]] 1]]\ndeg100\n"},
      {"convolution-earlier", "[1 2] [3] 2", "koeficientu: \n"},
      {"convolution-later", "[1 2] [3] -1", "x^3 : \n\nKoeficient pri x^-1 polynomu d(x)*g(x) je rovny 0"},
      {"convolution-later", "[] [3] 2147483647", ": \n\nKoeficient pri x^2147483647 polynomu d(x)*g(x) je rovny 0"},
  };
  // Only the end of the console text is compared, and the exit status must be 0 even where the
  // answer is that no solution exists.
  for (const auto& [program, input, ending] : cases) {
    const Outcome outcome = run("tarvelo-" + program, input);
    EXPECT_EQ(outcome.status, 0) << input;
    EXPECT_TRUE(outcome.console.ends_with(ending)) << outcome.console;
  }
}

TEST(Tarvelo, DependentLastRowHasTheLengthZeroDespiteRounding) {
  // The third row is twice the second minus the first, so orthogonalising leaves nothing of it.
  // The squared lengths in c are 1 + 4 + 9 = 14, then 77 - 32^2 / 14 = 3.857142857, then 0.
  const Outcome outcome = run("tarvelo-earlier", "[[1 2 3][4 5 6][7 8 9]]");
  EXPECT_TRUE(contains(outcome.console, "B*[2] = B - vec = [0 0 0]\n"));
  EXPECT_TRUE(outcome.console.ends_with(
      "c = [14 3.857142857 0]\n\nDlzky odmocnime a prenasobime nimi prislusne riadky matice \n"));
  // Scaling by the zero length is what raises NTL's message, and the output stops at the heading
  // above. A tiny rounding residue in place of 0 would give a huge factor instead.
  EXPECT_EQ(outcome.errors, "RR: division by zero\n");
}

TEST(Tarvelo, PrintsARootModuloAProductExactlyForTheSquares) {
  for (const auto& [p, q] : {std::pair(3, 5), std::pair(2, 7), std::pair(13, 2)}) {
    const long n = p * q;
    for (long a = -2; a <= n; ++a) {
      // 4 is offered first in place of q to see it refused, after which q is read.
      const std::string console = run("tarvelo-square-root-mod", text_of("2 ", p, " 4 ", q, " ", a, " 3 1")).console;
      EXPECT_TRUE(contains(console, "Cislo 4 nie je prvocislo!\nZadaj prvocislo q\n"));
      bool is_square = false;
      for (long x = 0; x < n; ++x) is_square |= (x * x - a) % n == 0;
      const char* const verdict = is_square ? " ma 1 riesenie \nx = {x}zadaj" : " nema riesenie\nzadaj";
      const Values v = match_inside(console, text_of("Zadaj a\nx^2 = {a} mod ", n, verdict));
      const ZZ shown = v.integer("a");
      // a comes back as the residue of smallest size, with n / 2 itself positive: 14 modulo 15
      // appears as -1, and 7 modulo 14 stays 7.
      EXPECT_TRUE((shown - a) % n == 0 && -n < 2 * shown && 2 * shown <= n) << console;
      if (!is_square) continue;
      const ZZ x = v.integer("x");
      // Any root will do, for a square can have several: 1 modulo 15 has 1, 4, 11 and 14.
      EXPECT_TRUE(0 <= x && x < n && (x * x - a) % n == 0) << console;
    }
  }
}

TEST(Tarvelo, FindsExactlyTheRootsInTheField) {
  for (const char* polynomial : {"N 1", "N 4", "N 12", "A []", "A [[0 2][2]]", "A [[2][][2]]"}) {
    const std::string console = run("tarvelo-polynomial-roots", text_of("3 2 ", polynomial)).console;
    ZZ_p::init(ZZ(3));
    // F and the elements below have a meaning only in the field of this very run, so its
    // polynomial is installed before they are read.
    ZZ_pE::init(match_inside(console, "polynom je: \n{P}").polynomial("P"));
    // After A the polynomial itself is typed, so F is the text past the first two characters;
    // after N only a number is given and F is taken from the console.
    const ZZ_pEX F =
        polynomial[0] == 'A' ? conv<ZZ_pEX>(polynomial + 2) : match_inside(console, "stupna: {F}").get<ZZ_pEX>("F");
    ZZ_pEX expected(1);
    for (long i = 0; i < 9; ++i) {
      // i written in base 3 gives the nine elements: i = 5 is [2 1], that is 2 + X.
      const auto r = conv<ZZ_pE>(text_of("[", i % 3, " ", i / 3, "]").c_str());
      // Each root enters once, whatever its multiplicity, because X^9 - X has only simple roots.
      // For F = 0 all nine elements enter.
      if (IsZero(eval(F, r))) expected *= ZZ_pEX(INIT_MONO, 1) - r;
    }
    const Values v = match_inside(console, "GCD = {gcd}\n\nfactors = {factors}\ndeg2\n");
    EXPECT_EQ(v.get<ZZ_pEX>("gcd"), expected) << console;
    EXPECT_EQ(v.get<vec_pair_ZZ_pEX_long>("factors").length(), deg(expected)) << console;
  }
}

TEST(Tarvelo, AddsAndInvertsOverFq) {
  const struct {
    std::string input, result;
  } cases[] = {
      {"7 1 [1 0 1] 1 [[3 5][1]] [[6 4][2]]", "a + b = [[2 2] [3]]"},
      {"2 1 [1 1 1] 4 [[1 1][1 1][1]]", "a^{-1} mod f = [[] [1 1]]"},
      {"7 1 [1 0 1] 4 [[][][1]]", "a^{-1} mod f = [[6]]"},
      {"7 1 [1 0 1] 4 [[][0 2][][0 2]]", "a not invertible"},  // A multiple of f.
  };
  for (const auto& [input, result] : cases) {
    // The line ends on both sides make the result a whole line. The first sum is 3 + 6 = 2, 5 + 4
    // = 2 and 1 + 2 = 3 modulo 7.
    EXPECT_TRUE(contains(run("tarvelo-later", input + " 0").console, "\n" + result + "\n"));
  }
}

TEST(Tarvelo, RandomNewModulusIsPrimeAndGetsAFieldOfItsOwn) {
  const std::string console = run("tarvelo-fq-arithmetic-earlier", "2 2 2 5 2 3 [[0 0 1]] [[0 -1]] 0").console;
  const ZZ first = match_inside(console, "\n\nmodulo = {p}\n").integer("p");
  EXPECT_TRUE(first <= 17 && ProbPrime(first)) << first;

  const Values v = match_inside(console, "modulus = {p}\nIreducibilny polynom = {f}\n");
  ASSERT_TRUE(v.integer("p") > 17 && ProbPrime(v.integer("p"))) << console;
  ZZ_p::init(v.integer("p"));
  const ZZ_pX f = v.polynomial("f");
  EXPECT_TRUE(deg(f) == 3 && DetIrredTest(f)) << f;
  // The typed factors are X^2 and -X, so the product -X^3 has to be reduced by the cubic f.
  EXPECT_TRUE(contains(console, text_of("a * b = [", -ZZ_pX(INIT_MONO, 3) % f, "]\n")));
}

TEST(Tarvelo, GiantStepsFindTheSmallestLogarithmInTheWholeGroup) {
  for (const long p : {2, 3, 11, 47}) {  // For 11 and 47, m^2 falls short of p - 1.
    for (long alpha = 1; alpha < p; ++alpha) {
      // beta runs through the powers of alpha until 1 returns, so x is the smallest exponent even
      // if alpha does not generate the group: 3 modulo 11 gives 1, 3, 9, 5, 4.
      for (long x = 0, beta = 1; x == 0 || beta != 1; ++x, beta = beta * alpha % p) {
        EXPECT_EQ(baby_step_giant_step(ZZ(alpha), ZZ(beta), ZZ(p)).logarithm, x) << alpha << " modulo " << p;
      }
    }
  }
}

/// Whether the register of length L generates the bits. Bit i - 1 of `taps` is its coefficient Ci.
bool generates(int L, int taps, const std::vector<int>& bits) {
  // The first L bits are the starting contents and thus free. With L = 2 and taps = 3 the bits 0,
  // 1 go on with 1, 0, 1.
  for (int N = L; N < std::ssize(bits); ++N) {
    int predicted = 0;
    for (int i = 1; i <= L; ++i) predicted ^= (taps >> (i - 1)) & bits[N - i];
    if (predicted != bits[N]) return false;
  }
  return true;
}

int shortest_register(const std::vector<int>& bits) {
  // The search ends at L = bits.size() at the latest, where nothing is left to predict. The bits
  // 0, 0, 1 do need L = 3, since zeros only yield zeros.
  for (int L = 0;; ++L) {
    for (int taps = 0; taps < 1 << L; ++taps) {
      if (generates(L, taps, bits)) return L;
    }
  }
}

TEST(Tarvelo, BerlekampMasseyFindsTheShortestRegisterForEveryShortSequence) {
  for (int n = 0; n <= 10; ++n) {
    for (int sequence = 0; sequence < 1 << n; ++sequence) {
      std::vector<int> bits;
      for (int i = 0; i < n; ++i) bits.push_back((sequence >> i) & 1);
      const auto result = berlekamp_massey_gf2(n, bits.data());
      const int L = result[0];
      int taps = 0;
      // result holds L, then the constant coefficient, then C1 to CL.
      for (int i = 1; i <= L; ++i) taps |= result[1 + i] << (i - 1);
      // Only the lengths are compared, because several registers of one length can produce the
      // same short sequence; the next check asks whether this one does.
      ASSERT_EQ(L, shortest_register(bits)) << testing::PrintToString(bits);
      ASSERT_TRUE(result[1] == 1 && generates(L, taps, bits)) << testing::PrintToString(bits);
    }
  }
}

TEST(Tarvelo, BitArrayLosesWhatIsShiftedPastItsEnd) {
  gf2_poly poly(3);
  poly.set(0, 1);
  poly.set(2, 1);
  testing::internal::CaptureStdout();
  poly.print();
  // Bit 0 moves to 1, while bit 2 would move to 3 and is dropped. Shifting by the full length 3
  // leaves zeros.
  poly.shift(1).print();
  poly.shift(3).print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "1, 0, 1, \n0, 1, 0, \n0, 0, 0, \n");
}

}  // namespace
