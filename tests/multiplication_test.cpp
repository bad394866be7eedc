// ruvaldo and sintrake: whatever the steps, the last value is the product.
#include "sintrake/digits.hpp"
#include "tests/process.hpp"
#include "tests/text.hpp"

using namespace NTL;

// The text around the product fixes both of its ends, so a longer number that merely contains the
// right digits does not pass.
TEST(Ruvaldo, EndsWithTheProductForAllSignsAndSizes) {
  const ZZ factors[] = {ZZ(0), ZZ(2), ZZ(-3), ZZ(7), ZZ(-8), ZZ(-1234), power_ZZ(2, 192) - 1, -power_ZZ(7, 150)};
  for (const ZZ& m : factors) {
    for (const ZZ& n : factors) {
      EXPECT_TRUE(contains(run("ruvaldo", text_of(m, " ", n, " <exit>")).console, text_of(") = \n", m * n, "\n\n*")));
    }
  }
}

TEST(Sintrake, EndsWithTheProductForAllSignsAndSizes) {
  // The input is z, x and y, and the product is x * y / 10^z: 3 5 3 gives 15 / 1000 = 0.015. Zeros
  // at the end of the fraction are dropped, so 2 45 0 gives 0.
  const std::pair<std::string, std::string> z_x_y_and_product[] = {
      {"0 123 45", "5535"},
      {"2 0 45", "0"},
      {"2 45 0", "0"},
      {"3 5 3", "0.015"},
      {"1 1000 7", "700"},
      {"1 -123 -4", "49.2"},
      {"2 123 -4", "-4.92"},
      {"1 1 12345678901234567", "1234567890123456.7"},
      {"4 99999999999999999999 1", "9999999999999999.9999"},
      {text_of("400 25 ", power_ZZ(10, 399)), "2.5"},
      {text_of("308 ", power_ZZ(10, 308), " 3"), "3"},
  };
  for (const auto& [input, product] : z_x_y_and_product) {
    EXPECT_TRUE(contains(run("sintrake", input + " <exit>").console, text_of(" = ", product, "\n*")));
  }
}

// Positions count from 0 at the units: 1000 gives 3 and 999 gives 2. 10^308 is the largest power
// of ten that fits a double.
TEST(Sintrake, FindsTheLeadingDigitOnBothSidesOfEveryPowerOfTen) {
  for (long k = 1; k <= 308; ++k) {
    EXPECT_EQ(leading_digit_position(power_ZZ(10, k)), k);
    EXPECT_EQ(leading_digit_position(power_ZZ(10, k) - 1), k - 1);
  }
}
