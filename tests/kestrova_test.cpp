/*
 * Runs kestrova on random polynomials over several fields and uses NTL to check the factors it
 * prints.
 */
#include <NTL/ZZ_pEXFactoring.h>
#include <NTL/ZZ_pXFactoring.h>

#include "tests/process.hpp"
#include "tests/text.hpp"

using namespace NTL;

TEST(Kestrova, IrreducibleFactorsMultiplyBackToTheRandomPolynomial) {
  const struct {
    const char* p;
    long degree, n;
  } cases[] = {{"2", 1, 40}, {"2", 4, 9}, {"7", 3, 10}, {"170141183460469231731687303715884105727", 2, 4}};
  for (const auto& [p, degree, n] : cases) {
    const std::string console = run("kestrova", text_of(p, " ", degree, " N ", n, " <exit>")).console;
    SCOPED_TRACE(console);
    const Values field = match_inside(console, "polynom je: \n{P}\n\nKardinalita pola je: {q}\n");
    // The order matters: the modulus p has to be set before P is read, and P has to be the field
    // polynomial before F and its factors are read.
    ZZ_p::init(conv<ZZ>(p));
    ASSERT_TRUE(DetIrredTest(field.polynomial("P")));
    EXPECT_EQ(field.integer("q"), power(conv<ZZ>(p), degree));
    ZZ_pE::init(field.polynomial("P"));

    const Values result = match_inside(console, "stupna: {F}\n\nFaktory polynomu su: \n{factors}\n");
    const auto factors = result.get<vec_pair_ZZ_pEX_long>("factors");
    EXPECT_EQ(deg(result.get<ZZ_pEX>("F")), n);
    // The smallest choice is in the second case: 9 free coefficients from a field of 2^4 elements,
    // so 16^9 = 2^36.
    EXPECT_NE(result.get<ZZ_pEX>("F"), ZZ_pEX(INIT_MONO, n));  // By chance at most once in 2^36 runs.
    EXPECT_EQ(mul(factors), result.get<ZZ_pEX>("F"));
    for (const auto& factor : factors) EXPECT_TRUE(DetIrredTest(factor.a));
  }
}
