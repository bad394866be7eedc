// What is different when the console is a real terminal.
#pragma once

#include <ostream>

/// A mathematical sign: UTF-8 on a terminal, one byte of code page 437 in redirected output and in the transcript.
struct Glyph {
  char cp437;
  const char* utf8;
};

std::ostream& operator<<(std::ostream& out, const Glyph& sign);

namespace glyph {
inline constexpr Glyph product{'\xE3', "∏"};
inline constexpr Glyph mu{'\xE6', "µ"};
inline constexpr Glyph congruent{'\xF0', "≡"};
inline constexpr Glyph element_of{'\xEE', "∈"};
inline constexpr Glyph infinity{'\xEC', "∞"};
inline constexpr Glyph divided_by{'\xF6', "÷"};
}  // namespace glyph

/// Flushes the console and, if the input is a terminal, waits for one key without echoing it.
void wait_for_key();
