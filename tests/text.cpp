/*
 * Walks a printed text and a pattern side by side, taking an integer or a bracketed list wherever
 * the pattern has a {name}. Both match functions share one walk and differ only in where it starts
 * and whether text may be left over. They report a mismatch through GoogleTest without stopping
 * the test, so callers still receive the values found up to that point.
 */
#include "tests/text.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

/// The integer or the bracketed list at `start`; empty if there is neither.
std::string value_at(const std::string& text, size_t start) {
  size_t end = start;
  for (int depth = 0; end < text.size(); ++end) {
    const char c = text[end];
    // Outside brackets, a value ends at the first character that is neither digit nor minus sign,
    // or at a bracket that opens after it began: 12[3] gives 12.
    if (depth == 0 && (c == '[' ? end > start : c != '-' && (c < '0' || c > '9'))) break;
    if (c == '[') ++depth;
    if (c == ']' && --depth == 0) return text.substr(start, end + 1 - start);
  }
  return text.substr(start, end - start);
}

Values match_from(const std::string& text, size_t at, const std::string& pattern, bool to_the_end) {
  Values values;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{' && std::isalpha(pattern[i + 1])) {
      const size_t close = pattern.find('}', i);
      const std::string value = value_at(text, at);
      // emplace keeps the value stored at the name's first occurrence, so a different one later
      // ends the walk.
      const std::string& known = values.texts.emplace(pattern.substr(i + 1, close - i - 1), value).first->second;
      if (value.empty() || value != known) break;
      at += value.size();
      i = close + 1;
    } else {
      if (at == text.size() || text[at] != pattern[i]) break;
      ++at;
      ++i;
    }
  }
  if (i < pattern.size() || (to_the_end && at < text.size())) {
    ADD_FAILURE() << "expected " << testing::PrintToString(pattern.substr(i, 80)) << "\n but got "
                  << testing::PrintToString(text.substr(at, 80)) << "\nafter:\n"
                  << text.substr(0, at);
  }
  return values;
}

}  // namespace

std::string read_file(const std::filesystem::path& path) {
  return std::filesystem::is_regular_file(path) ? text_of(std::ifstream(path, std::ios::binary).rdbuf()) : "";
}

std::string dialogue_file(const std::string& name) {
  return read_file(DIALOGUE_DIRECTORY "/" + name);
}

testing::AssertionResult contains(const std::string& text, const std::string& piece) {
  if (text.find(piece) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no " << testing::PrintToString(piece) << " in:\n" << text;
}

Values match(const std::string& text, const std::string& pattern) {
  return match_from(text, 0, pattern, true);
}

Values match_inside(const std::string& text, const std::string& pattern) {
  const size_t start = text.find(pattern.substr(0, pattern.find('{')));
  // If the opening words are missing, find returns npos; the walk then starts at the end of the
  // text and reports the failure.
  return match_from(text, std::min(start, text.size()), pattern, false);
}
