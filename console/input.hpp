// Checked reads from the console, and the checks on a typed value that the programs share.
// NTL reports a failed read only in the stream's state; here it is an error stop.
#pragma once

#include <NTL/ZZ.h>

#include <iostream>
#include <string>

#include "console/error_stop.hpp"
#include "console/transcript.hpp"

/// The console input, once all output is flushed: Ctrl-C at a prompt must not cost the transcript anything.
std::istream& input();

/// Reads a ZZ or a machine integer. A fraction is an error stop; whatever else follows is left for the next read.
template <class Integer = NTL::ZZ>
Integer read_integer() {
  Integer value{};
  if (!(input() >> value)) error_stop("bad ZZ input");
  const int next = std::cin.peek();  // Never waits: the read has looked at this character already.
  if (next == '.' || next == ',') error_stop("bad ZZ input");
  return value;
}

/// After a failed read of a list that did begin with '[': blames either an entry or the brackets.
[[noreturn]] void stop_inside_list();

/// Reads a vector or a polynomial in bracket notation, flat or nested.
template <class List>
List read_list() {
  if ((input() >> std::ws).peek() != '[') error_stop("bad vector input");
  List list;
  if (!(input() >> list)) stop_inside_list();
  return list;
}

/// Reads the answer to an A/N question: the next non-blank character.
char read_answer();

/// Reads a blank-delimited word, which is empty at the end of the input.
std::string read_word();

/// Shows the prompt, reads an integer and echoes it.
template <class Integer = NTL::ZZ>
Integer ask_integer(const char* prompt, int echo_line_ends = 0) {
  show() << prompt;
  const auto value = read_integer<Integer>();
  echo(value, echo_line_ends);
  return value;
}

/// Shows the prompt, reads a list and echoes it.
template <class List>
List ask_list(const char* prompt, int echo_line_ends = 0) {
  show() << prompt;
  const auto list = read_list<List>();
  echo(list, echo_line_ends);
  return list;
}

/// Whether a typed modulus is prime. One of 1 or less is NTL's error stop.
bool is_prime_modulus(const NTL::ZZ& p);

/// The same, and shows a refusal if it is not.
bool accept_prime(const NTL::ZZ& p);

/// Asks like ask_integer until the number is prime.
NTL::ZZ ask_prime(const char* prompt, int echo_line_ends = 0);

/// An error stop if a typed value calls for a list or table of 2^26 entries or more.
void check_size(const NTL::ZZ& entries);
