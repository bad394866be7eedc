// zembrol extends a linear recurring sequence over GF(p) from its characteristic polynomial and first members.
#include <NTL/vec_ZZ_p.h>

#include "console/dialogue.hpp"
#include "console/input.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

vec_ZZ_p ask_characteristic_polynomial() {
  const char* const prompt = "\nZadaj charakteristicky polynom v tvare [3 1 2]: \n"
                             "ktory reprezentuje polynom (2x^2+x^1+3)\n";
  return ask_list<vec_ZZ_p>(prompt, 3);
}

vec_ZZ_p ask_first_members(long d) {
  show() << "\nZadaj prvych " << d << " cisel na vypocet postupnosti s_n do '[]' !" << endl;
  const auto sequence = read_list<vec_ZZ_p>();
  cout << endl;
  echo(sequence, 3);
  return sequence;
}

/// s_(i+d) = vector_0 s_i + ... + vector_(d-1) s_(i+d-1). First members that are missing count as 0.
void extend(vec_ZZ_p& sequence, const vec_ZZ_p& vector, long length) {
  const long d = vector.length() - 1;
  sequence.SetLength(length);
  for (long i = 0; i + d < length; ++i) {
    sequence[i + d] = 0;
    for (long j = 0; j < d; ++j) sequence[i + d] += vector[j] * sequence[i + j];
  }
}

void run_cycle() {
  const ZZ p = ask_integer("\nZadaj prvocislo reprezentujuce pole: ", 3);
  ZZ_p::init(p);  // The recurrence never divides, so p need not be prime.
  const vec_ZZ_p vector = ask_characteristic_polynomial();
  const long d = vector.length() - 1;
  // d members in a row can take p^d values, and all zeros stay zeros: no period is longer than p^d - 1.
  const ZZ per = power(p, d);
  show() << "\nPerioda je: " << per - 1 << endl;
  vec_ZZ_p sequence = ask_first_members(d);
  check_size(per);
  extend(sequence, vector, to_long(per));
  show() << sequence << endl;
}

}  // namespace

int main() {
  install_error_stop();
  print_banner(62, {"                                                              ",
                    "                 Program na reprezentaciu                     ",
                    "               charakteristickeho polynomu                    ",
                    "                                                         Q.R. "});
  run_dialogue({.transcript_name = "Vypis.txt", .cycle = run_cycle, .line_ends_after_exit_word = 3});
}
