/*
 * Checks the number theory behind morvane by calling its functions directly, with small known
 * values and with identities that hold for every n.
 */
#include "morvane/cyclotomic.hpp"
#include "tests/text.hpp"

using namespace NTL;

TEST(Morvane, ListsDivisors) {
  const std::pair<long, const char*> cases[] = {{-4, "[1]"}, {1, "[1]"}, {7, "[1 7]"}, {12, "[1 2 3 4 6 12]"}};
  for (const auto& [n, divisors] : cases) EXPECT_EQ(text_of(list_divisors(ZZ(n))), divisors);
}

TEST(Morvane, MobiusSumsToZeroOverTheDivisorsOfEveryNumberButOne) {
  // 210 = 2 * 3 * 5 * 7 is the first number with four different prime factors.
  for (ZZ n(1); n <= 210; ++n) {
    ZZ sum;
    for (const ZZ& d : list_divisors(n)) sum += mobius(d);
    EXPECT_EQ(sum, n == 1 ? 1 : 0) << n;
  }
}

TEST(Morvane, FindsMultiplicativeOrders) {
  // Each row is d, p and the order of p modulo d: the powers of 2 modulo 5 are 2, 4, 3, 1, so the
  // order is 4.
  const long cases[][3] = {{1, 7, 1}, {6, 7, 1}, {5, 2, 4}, {7, 2, 3}, {9, 2, 6}, {12, 7, 2}, {42, 5, 6}};
  for (const auto& [d, p, order] : cases) EXPECT_EQ(multiplicative_order(ZZ(d), ZZ(p)), order) << d;
  EXPECT_DEATH(multiplicative_order(ZZ(6), ZZ(3)), "share a factor");
}

TEST(Morvane, CyclotomicPolynomialsOfTheDivisorsMultiplyToXToTheNMinusOne) {
  ZZ_p::init(ZZ(5));
  // 4 stands for -1 modulo 5.
  EXPECT_EQ(text_of(cyclotomic_polynomial(ZZ(42))), "[1 1 0 4 4 0 1 0 4 4 0 1 1]");
  for (long n = 1; n <= 105; ++n) {
    ZZ_pX product(1);
    for (const ZZ& d : list_divisors(ZZ(n))) product *= cyclotomic_polynomial(d);
    EXPECT_EQ(product, ZZ_pX(INIT_MONO, n) - 1) << n;
  }
}
