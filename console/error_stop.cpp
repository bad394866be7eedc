#include "console/error_stop.hpp"

#include <NTL/tools.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

#include "console/transcript.hpp"

namespace {

[[noreturn]] void stop_on_uncaught_exception() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    error_stop("out of memory");
  } catch (const std::exception& error) {
    error_stop(error.what());
  }
}

}  // namespace

void error_stop(const char* message) {
  flush_output();
  std::cerr << message << std::endl;
  std::_Exit(1);  // NTL may be in the middle of an operation, so its destructors must not run.
}

void check_output() {
  flush_output();
  if (!std::cout) error_stop("cannot write the output");
}

void install_error_stop() {
  // Depending on how NTL was built, it either calls back and aborts, or throws.
  NTL::ErrorMsgCallback = error_stop;
  std::set_terminate(stop_on_uncaught_exception);
}
