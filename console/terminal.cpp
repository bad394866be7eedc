#include "console/terminal.hpp"

#include <unistd.h>

#include <iostream>

std::ostream& operator<<(std::ostream& out, const Glyph& sign) {
  static const bool console_is_terminal = isatty(STDOUT_FILENO);
  return &out == &std::cout && console_is_terminal ? out << sign.utf8 : out << sign.cp437;
}
