// The roots of a polynomial F in GF(q). x^q - x is the product of x - r over all elements r of the field,
// so GCD(x^q - x, F) has one linear factor for each root of F.
#include <NTL/ZZ_pEXFactoring.h>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "tarvelo/demos.hpp"
#include "tarvelo/field.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

/// The size limit for a polynomial of degree n over the current field.
void check_degree(const ZZ& n) {
  check_size((n + 1) * ZZ_pE::degree());
}

ZZ_pEX ask_polynomial() {
  cout << "\nChces zadat vlastny polynom na najdenie korenov? [A/N]" << endl;
  const char vyber = read_answer();
  cout << endl;
  if (vyber == 'A') {
    cout << "Zadaj polynom F v tvare [[1 1][1 1][1]]:\n"
            "ktory reprezentuje polynom (x^2+(alpha+1)x^1+(alpha+1))\n";
    return read_list<ZZ_pEX>();
  }
  const long n = ask_integer<long>("Vygeneruj polynom na najdenie korenov stupna: ");
  check_degree(ZZ(n));
  ZZ_pEX F = random_ZZ_pEX(n);
  SetCoeff(F, n);
  cout << F << endl;
  return F;
}

/// GCD(x^q - x, F). Reducing x^q modulo F leaves it the same and spares writing out q + 1 coefficients.
ZZ_pEX product_of_linear_factors(const ZZ_pEX& F, const ZZ& q) {
  const ZZ_pEX x(INIT_MONO, 1);
  if (IsZero(F)) {
    check_degree(q);
    return ZZ_pEX(INIT_MONO, to_long(q)) - x;
  }
  if (deg(F) == 0) return ZZ_pEX(1);
  return GCD(PowerXMod(q, F) - x, F);
}

}  // namespace

void polynomial_roots_demo() {
  print_banner(54, {"         Program na zistenie korenov polynomu.        "});
  cout << "\nPolynom musi byt monicky. Funcia vracia deg(polynom) roznych korenov. \n\n"
          "Zadaj modulo p\n";
  ZZ_p::init(ask_prime("\nZadaj prvocislo reprezentujuce pole: "));
  const long degree = ask_integer<long>("\nZadaj stupen ired. polynomu na vygenerovanie pola GF(p^deg): ");
  const ZZ_pX P = present_field_polynomial(degree);
  ZZ_pE::init(P);
  const ZZ q = ZZ_pE::cardinality();
  cout << "\nKardinalita pola je: " << q << endl;

  const ZZ_pEX gcd = product_of_linear_factors(ask_polynomial(), q);
  cout << "\nGCD( x^q - x , F )\n";
  cout << "GCD = " << gcd << '\n' << endl;
  const vec_pair_ZZ_pEX_long factors = CanZass(gcd);
  cout << "factors = " << factors << endl;
  cout << "deg" << degree << endl;
}
