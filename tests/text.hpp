// Compares what a program printed with what is expected of it.
#pragma once

#include <NTL/ZZ_pX.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

/// The contents of a regular file; empty if there is none.
std::string read_file(const std::filesystem::path& path);

/// A file of tests/dialogues.
std::string dialogue_file(const std::string& name);

testing::AssertionResult contains(const std::string& text, const std::string& piece);

/// The values as a stream prints them, one after the other.
template <class... T>
std::string text_of(const T&... values) {
  std::ostringstream text;
  (text << ... << values);
  return text.str();
}

/// The values that a program printed in place of the {names} of a pattern.
struct Values {
  std::map<std::string, std::string> texts;

  template <class T>
  T get(const std::string& name) const {
    return NTL::conv<T>(texts.at(name).c_str());
  }
  NTL::ZZ integer(const std::string& name) const { return get<NTL::ZZ>(name); }
  NTL::ZZ_pX polynomial(const std::string& name) const { return get<NTL::ZZ_pX>(name); }
};

/// Fails the test unless the whole text equals the pattern. A {name} in the pattern stands for an integer or
/// a bracketed list, the same one wherever that name recurs.
Values match(const std::string& text, const std::string& pattern);

/// Likewise for a piece of the text, which starts at the first occurrence of the pattern's opening words.
Values match_inside(const std::string& text, const std::string& pattern);
