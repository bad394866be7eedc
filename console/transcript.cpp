#include "console/transcript.hpp"

#include <fstream>

namespace {

std::ofstream out;
const char* name_to_warn_about = nullptr;

void warn_once_if_failed() {
  if (out.fail() && name_to_warn_about) {
    std::cerr << "warning: cannot write " << name_to_warn_about << std::endl;
    name_to_warn_about = nullptr;
  }
}

}  // namespace

void open_transcript(const char* name) {
  name_to_warn_about = name;
  out.open(name);
  warn_once_if_failed();
}

void close_transcript() {
  out.close();
  warn_once_if_failed();
}

std::ostream& transcript() {
  return out;
}

void flush_output() {
  out.flush();  // First, so that it is complete by the time the user sees a prompt.
  std::cout.flush();
  warn_once_if_failed();
}
