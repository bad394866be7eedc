// Arithmetic with polynomials over GF(p^k), in the version that can invert one modulo the field polynomial.
#include "tarvelo/fq_arithmetic.hpp"

#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

void set_up_modulus() {
  const ZZ modulus = ask_integer("Zadaj prvocislo reprezentujuce pole  = \n");
  ZZ_p::init(modulus);
  cout << '\n' << endl;
}

/// Over GF(p^k) the field polynomial has the root alpha, so not every non-zero a is prime to it.
void invert(const ZZ_pX& IrrPoly) {
  const auto a = ask_list<ZZ_pEX>("zadaj a =\n");
  const ZZ_pEX f = to_ZZ_pEX(IrrPoly);
  ZZ_pEX x;
  if (InvModStatus(x, a % f, f) == 0) {
    cout << "a^{-1} mod f = " << x << endl;
  } else {
    cout << "a not invertible" << endl;
  }
}

}  // namespace

void fq_arithmetic_demo() {
  print_fq_title();
  set_up_modulus();
  const ZZ_pX IrrPoly = set_up_field(ask_polynomial_choice());
  while (const int choiceop = ask_operation("4. a^{-1} mod f\n", IrrPoly)) {
    if (choiceop == 4) {
      invert(IrrPoly);
    } else {
      run_common_operation(choiceop);
    }
  }
}
