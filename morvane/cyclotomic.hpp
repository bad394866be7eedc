// Cyclotomic polynomials and the number theory behind them.
#pragma once

#include <NTL/ZZ_pX.h>
#include <NTL/vec_ZZ.h>

/// The positive divisors of n in increasing order; [1] for n <= 1.
NTL::vec_ZZ list_divisors(const NTL::ZZ& n);

/// mu(n): 0 if the square of a prime divides n, else (-1)^k for a product of k primes. Requires n >= 1.
NTL::ZZ mobius(const NTL::ZZ& n);

/// The least i >= 1 with p^i = 1 (mod d). Requires d >= 1; an error stop unless gcd(d, p) = 1.
NTL::ZZ multiplicative_order(const NTL::ZZ& d, const NTL::ZZ& p);

/// x^n - 1 under the current modulus. Requires n >= 1; a negative n is an error stop.
NTL::ZZ_pX x_to_n_minus_one(long n);

/// Q_n under the current modulus. Requires n >= 1.
NTL::ZZ_pX cyclotomic_polynomial(const NTL::ZZ& n);
