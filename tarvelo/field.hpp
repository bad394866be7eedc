// The polynomial f that defines the field GF(p^k) = GF(p)[alpha]/(f), where p is the current modulus.
#pragma once

#include <NTL/ZZ_pX.h>

/// A monic irreducible polynomial of the degree. An error stop unless the modulus is prime.
NTL::ZZ_pX generate_field_polynomial(long degree);

/// Asks for the degree, then generates the polynomial and prints it.
NTL::ZZ_pX ask_generated_field_polynomial(const char* prompt);
