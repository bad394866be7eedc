// Berlekamp's factoring, and the minimal polynomials of a sequence and of a residue modulo a polynomial.
#include <NTL/ZZ_pXFactoring.h>

#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout;

namespace {

/// A repeated factor divides the derivative too. The zero polynomial is not square-free.
bool is_square_free(const ZZ_pX& polynomial) {
  return IsOne(GCD(polynomial, diff(polynomial)));
}

void factor_random_polynomial() {
  ZZ_pX polynomial;
  while (!is_square_free(polynomial)) polynomial = random_ZZ_pX(3);
  cout << "random polynomial " << polynomial << '\n';
  MakeMonic(polynomial);
  cout << "monic polynomial " << polynomial << '\n';
  const vec_ZZ_pX factors = SFBerlekamp(polynomial);
  cout << "factors of polynomial " << factors << '\n';
}

void find_polynomial_of_sequence() {
  const auto sequence = ask_list<vec_ZZ_p>("zadaj cleny postupnosti SEQUENCE\n");
  const int length = ask_integer<int>("zadaj hranicu velkosti minimalneho polynomu M. sequence.length() >= 2m\n");
  const ZZ_pX MinPoly = MinPolySeq(sequence, length);
  cout << "minimalny polynom postupnosti je " << MinPoly << '\n';
}

void print_method(const char* name, const ZZ_pX& polynomial, const ZZ_pX& f, const ZZ_pX& MinPoly) {
  cout << '\n' << name << '\n';
  cout << "polynomial = " << polynomial << '\n';
  cout << "f = " << f << '\n';
  cout << "minimum polynomial = " << MinPoly << '\n';
}

void compare_three_methods() {
  ZZ_pX polynomial, f;
  do {
    polynomial = random_ZZ_pX(4);
    f = random_ZZ_pX(4);
  } while (deg(f) < 1 || deg(polynomial) >= deg(f));
  const ZZ_pXModulus F(f);
  // The probabilistic method may find only a divisor of the minimal polynomial; the second is always right.
  print_method("ProbMinPolyMod", polynomial, f, ProbMinPolyMod(polynomial, F));
  print_method("MinpolyMod", polynomial, f, MinPolyMod(polynomial, F));

  const ZZ_pX irreducible = BuildIrred_ZZ_pX(4);
  print_method("IrredPolyMod", polynomial, irreducible, IrredPolyMod(polynomial, ZZ_pXModulus(irreducible)));
}

}  // namespace

void minimal_polynomial_demo() {
  ZZ_p::init(ZZ(11));
  factor_random_polynomial();
  find_polynomial_of_sequence();
  ZZ_p::init(ZZ(3));
  compare_three_methods();
}
