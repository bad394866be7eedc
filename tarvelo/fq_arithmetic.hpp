// What the two versions of the arithmetic in Fq have in common.
#pragma once

#include <NTL/ZZ_pEX.h>

void print_fq_title();

/// The polynomial menu. Returns the answer: 1 to type the field polynomial, 2 to have it generated.
int ask_polynomial_choice();

/// The field polynomial, typed as a flat list.
NTL::ZZ_pX ask_typed_field_polynomial();

/// Gets the field polynomial in the chosen way, installs its field and returns it.
NTL::ZZ_pX set_up_field(int choicepoly);

/// The operation menu, with a version's own items between 3 and 0. Installs the field of IrrPoly once the answer
/// is read, and returns the answer.
int ask_operation(const char* own_items, const NTL::ZZ_pX& IrrPoly);

/// Carries out item 1, 2 or 3; any other number is an invalid operation.
void run_common_operation(int choiceop);
