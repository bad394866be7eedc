// tarvelo runs one demonstration, which the build names in DEMONSTRATION.
#include <NTL/ZZ_p.h>

#include "console/error_stop.hpp"
#include "console/terminal.hpp"
#include "tarvelo/demos.hpp"

int main() {
  install_error_stop();
  NTL::ZZ_p::init(NTL::ZZ(17));  // For the demonstrations that install no modulus.
  DEMONSTRATION();
  wait_for_key();
}
