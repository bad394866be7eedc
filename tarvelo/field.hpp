// The polynomial f that defines the field GF(p^k) = GF(p)[alpha]/(f), where p is the current modulus.
#pragma once

#include <NTL/ZZ_pX.h>

/// A monic irreducible polynomial of the degree. An error stop unless the modulus is prime.
NTL::ZZ_pX generate_field_polynomial(long degree);

/// The same for a degree that was just typed: ends the prompt's line and prints the polynomial too.
NTL::ZZ_pX present_field_polynomial(long degree);
