// tarvelo's demonstrations. Each runs once, on the console alone.
#pragma once

// These compute under the modulus that the caller has installed, which should be prime.
void comparison_demo();
void addition_demo();
void multiplication_demo();
void shift_demo();
void division_demo();
void gcd_demo();
void utility_routines_demo();

// These need no modulus, or install their own and leave it installed.
void interpolation_demo();
void gram_schmidt_demo();
void rsa_demo();
void elgamal_demo();
void discrete_log_demo();
void square_root_mod_demo();
void minimal_polynomial_demo();
void polynomial_roots_demo();

// These have two versions; a build links either earlier/ or later/.
void fq_arithmetic_demo();
void convolution_demo();
