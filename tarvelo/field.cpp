/*
 * Builds irreducible polynomials over the current ZZ_p modulus, which has to be installed first.
 */
#include "tarvelo/field.hpp"

#include <NTL/ZZ_pXFactoring.h>

#include "console/input.hpp"

using namespace NTL;
using std::cout, std::endl;

ZZ_pX generate_field_polynomial(long degree) {
  // The test is probabilistic: a composite modulus can pass, though with a tiny chance.
  if (!ProbPrime(ZZ_p::modulus())) error_stop("BuildIrred: p must be prime");
  check_size(ZZ(degree));
  return BuildIrred_ZZ_pX(degree);
}

ZZ_pX present_field_polynomial(long degree) {
  cout << endl;
  const ZZ_pX f = generate_field_polynomial(degree);
  cout << "Vygenerovany ireducibilny polynom je: \n" << f << endl;
  return f;
}
