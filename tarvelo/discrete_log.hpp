// The discrete logarithm by the baby-step giant-step method.
#pragma once

#include <NTL/ZZ.h>

struct GiantSteps {
  NTL::ZZ m;          ///< The length of a giant step: the integer part of the square root of p - 1.
  NTL::ZZ aminm;      ///< alpha^-m
  NTL::ZZ logarithm;  ///< The least x >= 0 with alpha^x = beta (mod p).
};

/// Requires a prime p, 0 < alpha < p, and a beta that is a power of alpha modulo p.
GiantSteps baby_step_giant_step(const NTL::ZZ& alpha, const NTL::ZZ& beta, const NTL::ZZ& p);
