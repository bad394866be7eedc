// morvane factors x^n - 1 over GF(p) through the cyclotomic polynomials Q_d of the divisors d of n.
#include <NTL/ZZ_pXFactoring.h>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "console/terminal.hpp"
#include "morvane/cyclotomic.hpp"

using namespace NTL;
using std::endl;

namespace {

long ask_exponent() {
  while (true) {
    const long n = ask_integer<long>("\n\nZadaj 'n' pre polynom tvaru (x^n - 1) ", 3);
    // A polynomial of degree n has n + 1 coefficients. The sum is taken as a ZZ because the
    // largest long plus one would overflow.
    check_size(ZZ(n) + 1);
    if (n != 0) return n;
    show() << "Cislo 'n' musi byt kladne!" << endl;
  }
}

/// Over GF(p), x^(kp) - 1 = (x^k - 1)^p: the factors p of n only repeat the irreducible factors.
long reduce_exponent(long n, const ZZ& p) {
  show() << "V prvom kroku sa treba pozriet ci najvyssi stupen polynomu je nesudelitelny s p!\n"
            "\ta) V pripade sudelitelnosti polynom rozlozime na tvar '(x^k-1)^l',\n"
            "\t   pricom plati ze k*l=n a zaroven GCD(p,k)=1!\n"
            "\tb) V pripade nesudelitelnosti pokracujeme s druhym krokom!\n"
         << endl;
  // For n = 12 and p = 2, k goes 12, 6, 3, and x^12 - 1 = (x^3 - 1)^4. A zero k would loop
  // forever, which is why ask_exponent refuses 0. Converting p to long is sound here because it
  // happens only when p divides k and is thus no larger.
  long k = n;
  while (divide(ZZ(k), p)) k /= to_long(p);
  if (k != n) {
    show() << "Po zjednoduseni je polynom tvaru: \n" << x_to_n_minus_one(k) << endl;
    show() << "so najvyssim stupnom n=" << k << " lebo GCD(p,n) musi byt rovne 1!\n" << endl;
  }
  return k;
}

void show_factors(const ZZ_pX& F) {
  // Called with an exponent prime to p, for which x^n - 1 has no repeated factor, so each factor
  // is paired with multiplicity 1.
  const vec_pair_ZZ_pX_long factors = CanZass(F);
  show() << "Faktory polynomu su:" << factors << "\n\n" << endl;
}

void explain_cyclotomic_polynomials() {
  show() << "V druhom kroku najdeme vsetky delitele cisla n!\n"
         << "\tPre vsetky delitele 'd' plati ze x^n-1 = " << glyph::product << " Q_d,\n"
         << "\tkde Q_n = " << glyph::product << " (x^d-1)^(" << glyph::mu << "(n/d))!\n"
         << "\ta " << glyph::mu << "(n) je mobiova funkcia, ktora moze nadobudnut hodnoty:\n"
         << "\t1,-1 a 0 v zavislosti od vstupnej hodnoty 'n'.\n\n"
         << "Aplikovanim hore uvedenych rovnic na vsetky Q_n dostaneme: \n"
         << endl;
}

void show_cyclotomic_polynomials(long n, const ZZ& p) {
  const vec_ZZ divisors = list_divisors(ZZ(n));
  for (long k = divisors.length(); k >= 1; --k) {
    // Parentheses index an NTL vector from 1. Going down from the length shows Q_n first and Q_1
    // last.
    const ZZ& d = divisors(k);
    const ZZ_pX Q = cyclotomic_polynomial(d);
    show() << "Polynom Q indexom " << d << " je: \n" << Q << " = " << endl << " = ";
    const vec_pair_ZZ_pX_long factors = CanZass(Q);
    // Each irreducible factor of Q_d has degree r. For d = 7 and p = 2, 2^3 = 8 = 1 (mod 7) gives
    // r = 3, so Q_7, of degree 6, splits into two cubics.
    const ZZ r = multiplicative_order(d, p);
    show() << factors << "\nkde 'rad " << p << "' modulo " << d << ' ' << glyph::congruent << ' ' << r << '\n' << endl;
  }
  show() << "kde hore vypocitane rady udavaju stupne ireducibilnych polynomov danych 'Q_n' !\n" << endl;
}

void run_cycle() {
  show() << "\n\n";
  const ZZ p = ask_prime("Zadaj prvocislo 'p' reprezentujuce pole: ", 3);
  // Must come before any polynomial is built, since x_to_n_minus_one takes its coefficients under
  // the current modulus.
  ZZ_p::init(p);
  const long typed_n = ask_exponent();
  show() << x_to_n_minus_one(typed_n) << '\n' << endl;
  // The steps below need the reduced exponent: a divisor of the typed one could share the factor
  // p, and multiplicative_order would stop on it.
  const long n = reduce_exponent(typed_n, p);
  show_factors(x_to_n_minus_one(n));
  explain_cyclotomic_polynomials();
  show_cyclotomic_polynomials(n, p);
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(54, {"                                                      ",
                    "               Program na reprezentaciu               ",
                    "               cyklotonickych polynomov               ",
                    "                                               Q.R.   "});
  run_dialogue({.transcript_name = "Vystup.txt", .cycle = run_cycle, .line_ends_after_exit_word = 3});
}
