/*
 * Walks the pairs of exponents that add up to one degree and keeps each product with its running
 * sum, so that a caller can print every step.
 */
#include "tarvelo/convolution.hpp"

#include <algorithm>
#include <iostream>

#include "console/dialogue.hpp"

using namespace NTL;

void print_convolution_title() {
  print_banner(52, {"                   Konvolucie\t\t\t\t\t\t "});
  std::cout << '\n';
}

std::vector<Term> convolution_terms(const ZZX& g, const ZZX& d, long degree) {
  std::vector<Term> terms;
  ZZ result;
  // The bounds keep j and k inside their polynomials: deg(g) = 2, deg(d) = 1 and degree = 2 give k
  // = 0, 1 with j = 2, 1.
  for (long k = std::max(0L, degree - deg(g)); k <= std::min(degree, deg(d)); ++k) {
    const long j = degree - k;
    const ZZ temp = g[j] * d[k];
    result += temp;
    terms.push_back({j, k, temp, result});
  }
  return terms;
}
