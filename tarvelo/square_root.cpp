// Square roots modulo a prime and modulo a product of two primes, and a look at a typed modulus m.
#include <optional>

#include "console/dialogue.hpp"
#include "console/input.hpp"
#include "tarvelo/demos.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

/// A root of a modulo the prime p, if a is a square.
std::optional<ZZ> square_root(const ZZ& a, const ZZ& p) {
  const ZZ residue = a % p;
  if (residue <= 1) return residue;  // Their own roots; this settles p = 2, where NTL's routines do not apply.
  if (Jacobi(residue, p) != 1) return std::nullopt;
  return SqrRootMod(residue, p);
}

/// The x with -pq/2 < x <= pq/2 that is x_p modulo p and x_q modulo q. An error stop if p = q.
ZZ chinese_remainder(ZZ x_p, ZZ p, const ZZ& x_q, const ZZ& q) {
  CRT(x_p, p, x_q % q, q);
  return x_p;
}

void print_verdict(const ZZ& a, const ZZ& modulus, bool is_square, const char* solutions) {
  cout << "x^2 = " << a << " mod " << modulus << (is_square ? solutions : " nema riesenie") << endl;
}

void solve_modulo_prime() {
  const ZZ p = ask_prime("Zadaj prvocislo p\n");
  const ZZ a = ask_integer("Zadaj a:\n");
  const std::optional<ZZ> x = square_root(a, p);
  print_verdict(a, p, x.has_value(), " ma 2 riesenia ");
  if (!x) return;
  cout << "x = " << *x << "mod " << p << endl;
  cout << "x = - " << *x << "mod " << p << endl;
}

void solve_modulo_product() {
  const ZZ p = ask_prime("Zadaj prvocislo p\n");
  const ZZ q = ask_prime("Zadaj prvocislo q\n");
  const ZZ typed_a = ask_integer("Zadaj a\n");
  const ZZ a = chinese_remainder(typed_a, p, typed_a, q);
  const std::optional<ZZ> x_p = square_root(a, p);
  const std::optional<ZZ> x_q = square_root(a, q);
  print_verdict(a, p * q, x_p && x_q, " ma 1 riesenie ");
  if (x_p && x_q) cout << "x = " << chinese_remainder(*x_p, p, *x_q, q) % (p * q);
}

/// Requires m >= 2.
ZZ least_divisor(const ZZ& m) {
  ZZ i(2);
  while (!divide(m, i)) ++i;
  return i;
}

void examine_modulus() {
  const ZZ m = ask_integer("zadaj modulo m ");
  const ZZ a = ask_integer("zadaj a");
  const ZZ residue = m > 1 ? a % m : a;              // PowerMod refuses any other m.
  const ZZ IsQ = PowerMod(residue, (m - 1) / 2, m);  // Euler's criterion, which holds for a prime m.
  if (IsOne(IsQ)) cout << "a je kvad zvysok" << endl;

  const bool is_prime = ProbPrime(m);
  cout << (is_prime ? "m je prvocislo" : "m = p*q") << endl;
  if (m == 2) cout << "je rovne 2" << endl;
  // For a prime, the search for a divisor would give up at the first integer beyond the square root.
  const ZZ i = is_prime ? SqrRoot(m) + 1 : least_divisor(m);
  cout << "i= " << i << "m/i= " << m / i;
}

}  // namespace

void square_root_mod_demo() {
  print_banner(52, {"                   Vypocet x^2 = a mod p   \t\t "});
  cout << "\nVyber modulo : \n"
          "1. modulo p \n"
          "2. modulo p.q \n";
  const int option = read_integer<int>();
  if (option == 1) solve_modulo_prime();
  if (option == 2) solve_modulo_product();
  examine_modulus();
}
