#include "console/terminal.hpp"

#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "console/error_stop.hpp"

std::ostream& operator<<(std::ostream& out, const Glyph& sign) {
  static const bool console_is_terminal = isatty(STDOUT_FILENO);
  return &out == &std::cout && console_is_terminal ? out << sign.utf8 : out << sign.cp437;
}

void wait_for_key() {
  check_output();
  termios usual{};
  if (tcgetattr(STDIN_FILENO, &usual) != 0) return;

  termios single_key = usual;
  single_key.c_lflag &= ~(ICANON | ECHO | ISIG);  // Without ISIG, Ctrl-C is a key like any other.
  // An arrow key is several bytes, so the read goes on until a tenth of a second passes without one.
  char key[16];
  single_key.c_cc[VMIN] = sizeof key;
  single_key.c_cc[VTIME] = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &single_key);

  // Past std::cin, whose buffer still holds the line end after the last value.
  [[maybe_unused]] const auto length = read(STDIN_FILENO, key, sizeof key);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);
}
