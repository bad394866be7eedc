// kestrova builds the field GF(p^deg) and factors a polynomial over it.
#include <NTL/ZZ_pEXFactoring.h>
#include <NTL/ZZ_pXFactoring.h>

#include "console/dialogue.hpp"
#include "console/input.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

int ask_field_degree() {
  const char* const prompt = "Zadaj stupen ired. polynomu na vygenerovanie pola GF(p^deg): ";
  // The console and the transcript get different line breaks around this prompt, so it is written
  // to each separately instead of through show().
  cout << '\n' << prompt;
  const int degree = read_integer<int>();
  cout << endl;
  transcript() << prompt << '\n';
  echo(degree, 3);
  // Refuses 2^26 or more before BuildIrred_ZZ_pX has to build a polynomial of that size.
  check_size(ZZ(degree));
  return degree;
}

/// GF(p^degree) is GF(p)[x]/(P) for any irreducible P of that degree.
void install_field(int degree) {
  // The coefficients belong to the current ZZ_p modulus, so ZZ_p::init must have run before this.
  const ZZ_pX P = BuildIrred_ZZ_pX(degree);
  show() << "Vygenerovany ireducibilny polynom je: \n" << P << endl;
  ZZ_pE::init(P);
}

bool wants_own_polynomial(const ZZ& q) {
  const auto put_question = [&q](std::ostream& out) {
    out << "\nKardinalita pola je: " << q << "\n\nChces zadat vlastny polynom na faktrorizaciu? [A/N]" << endl;
  };
  put_question(cout);
  const char vyber = read_answer();
  cout << endl;
  put_question(transcript());
  echo(vyber, 3);
  // Only a capital 'A' means yes; a lower-case 'a' leads to the random polynomial.
  return vyber == 'A';
}

ZZ_pEX ask_own_polynomial() {
  const char* const prompt = "Zadaj polynom v tvare [[1 1][1 1][1]]:\n"
                             "ktory reprezentuje polynom (x^2+(alpha+1)x^1+(alpha+1))\n";
  cout << prompt;
  // Coefficients are read lowest power first, in x and in alpha alike: [[1 1][1 1][1]] has 1+alpha
  // for x^0 and x^1, and 1 for x^2.
  const auto F = read_list<ZZ_pEX>();
  transcript() << prompt;
  echo(F, 3);
  return F;
}

ZZ_pEX ask_random_polynomial() {
  const char* const prompt = "Vygeneruj polynom na faktorizaciu stupna: ";
  cout << prompt;
  const int n = read_integer<int>();
  transcript() << prompt;
  echo(n, 3);
  // Counts n + 1 coefficients of deg numbers each, so n = 9 over a field of degree 3 gives 30. The
  // ZZ arithmetic keeps a large n from overflowing.
  check_size((ZZ(n) + 1) * ZZ_pE::degree());

  // The random part has a degree below n, so setting coefficient n afterwards makes the degree
  // exactly n.
  ZZ_pEX F = random_ZZ_pEX(n);
  SetCoeff(F, n);  // CanZass wants a monic polynomial.
  show() << F << endl;
  return F;
}

void run_cycle() {
  // Each step rests on the one before: the modulus, then the field over it, then a polynomial
  // whose coefficients lie in that field.
  ZZ_p::init(ask_prime("\nZadaj prvocislo reprezentujuce pole: ", 3));
  install_field(ask_field_degree());
  const ZZ_pEX F = wants_own_polynomial(ZZ_pE::cardinality()) ? ask_own_polynomial() : ask_random_polynomial();
  const vec_pair_ZZ_pEX_long factors = CanZass(F);
  show() << "\nFaktory polynomu su: \n" << factors << '\n' << endl;
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(62, {"                                                              ",
                    "              Program na faktorizaciu polynomu                ",
                    "                 na ireducibilne faktory                      ",
                    "                                                          Q.R "});
  run_dialogue({.transcript_name = "Vypis.txt", .cycle = run_cycle, .line_ends_after_exit_word = 3});
}
