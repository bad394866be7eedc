/*
 * Holds the dialogue steps around one field polynomial. set_up_field obtains it and installs it as
 * the ZZ_pE modulus; after that, ask_operation installs it again in each round and
 * run_common_operation reads two operands over that field and prints one result. A ZZ_p modulus
 * has to be in place before set_up_field, because the polynomial's coefficients are residues.
 */
#include "tarvelo/fq_arithmetic.hpp"

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "tarvelo/field.hpp"

using namespace NTL;
using std::cout, std::endl;

void print_fq_title() {
  print_banner(54, {"                 Aritmetika Fq                        "});
  cout << '\n';
}

int ask_polynomial_choice() {
  cout << "Vyber ireducibilny polynom: \n"
          "Ireducibilny polynom je v tvare [[1 1][1 1][1]]:\n"
          "ktory reprezentuje polynom (x^2+(alpha+1)x^1+(alpha+1))\n"
          "1. Zadaj vlastny polynom: \n"
          "2. Vyber nahodny polynom = p\n\n";
  // The answer is not checked here; set_up_field deals with numbers other than 1 and 2.
  const int choicepoly = read_integer<int>();
  cout << endl;
  return choicepoly;
}

ZZ_pX ask_typed_field_polynomial() {
  return ask_list<ZZ_pX>("Zadaj ireducibilny polynom = \n");
}

ZZ_pX set_up_field(int choicepoly) {
  ZZ_pX IrrPoly;
  if (choicepoly == 1) {
    IrrPoly = ask_typed_field_polynomial();
  } else if (choicepoly == 2) {
    const int degree = ask_integer<int>("Zadaj stupen ireducibilneho polynomu na vygenerovanie pola GF(p^deg): ");
    IrrPoly = present_field_polynomial(degree);
  } else {
    cout << "polynomial not set" << endl;
  }
  ZZ_pE::init(IrrPoly);  // An error stop if the polynomial was not set.
  return IrrPoly;
}

int ask_operation(const char* own_items, const ZZ_pX& IrrPoly) {
  cout << "\nVyber operaciu: \n"
          "1. a + b mod f\n"
          "2. a - b mod f\n"
          "3. a * b mod f\n"
       << own_items << "0. exit " << endl;
  const int choiceop = read_integer<int>();
  // A menu item that changes the polynomial need not install it: this does so in the next round,
  // before any operand is read.
  ZZ_pE::init(IrrPoly);
  return choiceop;
}

// The coefficients are reduced modulo f; the polynomials in X are not.
void run_common_operation(int choiceop) {
  if (choiceop < 1 || choiceop > 3) {
    cout << "invalid operation" << endl;
    return;
  }
  // The operands are read under the field that ask_operation installed, since their coefficients
  // are its elements.
  const auto a = ask_list<ZZ_pEX>("zadaj a = \n");
  const auto b = ask_list<ZZ_pEX>("zadaj b = \n");
  if (choiceop == 1) cout << "a + b = " << a + b << endl;
  if (choiceop == 2) cout << "a-b = " << a - b << endl;
  // With f = x^2 + 1 over GF(3), alpha X times alpha X gives 2 X^2: alpha^2 becomes 2, but X^2
  // stays.
  if (choiceop == 3) cout << "a * b = " << a * b << endl;
}
