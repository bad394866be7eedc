// Arithmetic with polynomials over GF(p^k), in the version that can change its modulus and its field polynomial.
#include "tarvelo/fq_arithmetic.hpp"

#include <optional>

#include "console/input.hpp"
#include "tarvelo/demos.hpp"
#include "tarvelo/field.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

const char* const modulus_menu = "Vyber modulo: \n"
                                 "1. Zadaj vlastne modulo: \n"
                                 "2. Vyber nahodne modulo = p\n";

/// Reads the answer to the modulus menu and gets the modulus; none for an answer that the menu does not offer.
std::optional<ZZ> choose_modulus(const char* prompt, long random_bits) {
  const int choicemod = read_integer<int>();
  if (choicemod == 2) return NextPrime(RandomBits_ZZ(random_bits));
  if (choicemod != 1) return std::nullopt;
  return ask_integer(prompt);
}

void set_up_modulus() {
  cout << modulus_menu << endl;
  const ZZ modulus = choose_modulus("zadaj modulo = \n", 4).value_or(ZZ(0));
  ZZ_p::init(modulus);  // An error stop if none was chosen.
  cout << "modulo = " << modulus << '\n' << endl;
}

/// Returns whether a modulus was installed.
bool change_modulus() {
  cout << modulus_menu;
  const std::optional<ZZ> modulus = choose_modulus("zadaj modulus = \n", 50);
  if (modulus) {
    ZZ_p::init(*modulus);
  } else {
    cout << "modulus not set" << endl;
  }
  cout << "modulus = " << ZZ_p::modulus() << endl;
  return modulus.has_value();
}

void change_polynomial(ZZ_pX& IrrPoly, int choicepoly) {
  IrrPoly.kill();  // Its coefficients have no room for the residues of a larger modulus.
  IrrPoly = choicepoly == 1 ? ask_typed_field_polynomial() : generate_field_polynomial(3);
  cout << "Ireducibilny polynom = " << IrrPoly << endl;
}

}  // namespace

void fq_arithmetic_demo() {
  print_fq_title();
  set_up_modulus();
  const int choicepoly = ask_polynomial_choice();
  ZZ_pX IrrPoly = set_up_field(choicepoly);
  while (const int choiceop = ask_operation("\n5. zmen modulo\n6. zmen polynom\n", IrrPoly)) {
    if (choiceop == 5) {
      if (change_modulus()) change_polynomial(IrrPoly, choicepoly);
    } else if (choiceop == 6) {
      change_polynomial(IrrPoly, choicepoly);
    } else {
      run_common_operation(choiceop);
    }
  }
}
