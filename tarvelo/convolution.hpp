// What the two versions of the convolution have in common.
#pragma once

#include <NTL/ZZX.h>

#include <vector>

void print_convolution_title();

/// One term g_j d_k of a convolution sum.
struct Term {
  long j, k;
  NTL::ZZ temp;    ///< The product.
  NTL::ZZ result;  ///< The sum up to and including this term.
};

/// The terms with j + k = degree, by increasing k. Their sum is the coefficient of x^degree in d(x) g(x).
std::vector<Term> convolution_terms(const NTL::ZZX& g, const NTL::ZZX& d, long degree);
