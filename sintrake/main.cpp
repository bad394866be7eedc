// sintrake multiplies two decimal numbers the way Montgomery multiplication does, in base 10: x y / 10^z is
// summed digit by digit of x, and the z divisions by 10 are spread between the additions.
#include <NTL/RR.h>

#include <cmath>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "console/terminal.hpp"
#include "sintrake/digits.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

void add_partial_product(RR& result, const ZZ& digit, const ZZ& y) {
  const ZZ product = digit * y;
  show() << digit << " * " << y << " = " << product << "\n + " << result << " = ";
  result += to_RR(product);
  show() << result << endl;
}

void divide_by_ten(RR& result) {
  result /= 10;
  cout << ' ' << glyph::divided_by;
  transcript() << " /";
  show() << " 10 = " << result << endl;
}

void multiply(const ZZ& x, const ZZ& y, long z) {
  const long numOfLoops = leading_digit_position(x);
  long numOfShifts = 0;
  RR result;
  for (long i = 0; i <= numOfLoops; ++i) {
    const ZZ digit = digit_at(x, i);
    if (z > 0) {
      add_partial_product(result, digit, y);
      divide_by_ten(result);
      --z;
    } else {
      // The sum no longer moves to the right, so the digits have to move to the left.
      add_partial_product(result, digit * power_ZZ(10, numOfShifts), y);
      ++numOfShifts;
    }
  }
  for (; z > 0; --z) divide_by_ten(result);
}

void run_cycle() {
  cout << '\n' << endl;
  const ZZ z = ask_integer("Zadaj sucet poctu desatinnych miest cisiel 'x' a 'y': \n", 2);
  const ZZ x = ask_integer("Zadaj cislo 'x' bez desatinnej ciary: \n", 2);
  const ZZ y = ask_integer("Zadaj cislo 'y' bez desatinnej ciary: \n", 2);
  cout << '\n' << endl;
  if (!std::isfinite(to_double(x))) error_stop("x is too large for a double");
  if (z < 0) error_stop("the number of decimal places must not be negative");
  check_size(z);
  multiply(x, y, to_long(z));
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(54, {"                                                      ",
                    "               Program na reprezentaciu               ",
                    "                Montgomeryho nasobenia                ",
                    "                                                 Q.R  "});
  RR::SetOutputPrecision(20);
  run_dialogue({.transcript_name = "Vypis.txt", .cycle = run_cycle, .line_ends_after_exit_word = std::nullopt});
}
