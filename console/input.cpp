#include "console/input.hpp"

#include <NTL/ZZ_p.h>

#include <cctype>

using namespace NTL;

std::istream& input() {
  check_output();
  return std::cin;
}

void stop_inside_list() {
  if (std::cin.eof()) error_stop("bad vector input");
  // NTL stops at the character that it could not use. The start of a number fails only where a '[' was due.
  std::cin.clear();
  const int next = std::cin.peek();
  error_stop(std::isdigit(next) || next == '-' ? "bad vector input" : "bad ZZ input");
}

char read_answer() {
  char answer = 0;
  if (!(input() >> answer)) error_stop("unexpected end of input");
  return answer;
}

std::string read_word() {
  std::string word;
  input() >> word;
  return word;
}

bool is_prime_modulus(const ZZ& p) {
  const ZZ_pContext context(p);  // Refuses p <= 1 as ZZ_p::init does, but installs nothing.
  return ProbPrime(p);
}

bool accept_prime(const ZZ& p) {
  if (is_prime_modulus(p)) return true;
  show() << "Cislo " << p << " nie je prvocislo!" << std::endl;
  return false;
}

ZZ ask_prime(const char* prompt, int echo_line_ends) {
  while (true) {
    const ZZ p = ask_integer(prompt, echo_line_ends);
    if (accept_prime(p)) return p;
  }
}

void check_size(const ZZ& entries) {
  if (entries >= (1L << 26)) error_stop("excessive length in vector::SetLength");
}
