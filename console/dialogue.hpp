// The frame around a lesson: the banner, and the cycle with its exit prompt.
#pragma once

#include <initializer_list>
#include <optional>

/// Prints the lines between two lines of `width` stars, to the console alone.
void print_banner(int width, std::initializer_list<const char*> lines);

/// Shows the line of stars that closes a cycle, and an empty line.
void show_star_rule();

struct Dialogue {
  const char* transcript_name;
  void (*cycle)();
  std::optional<int> line_ends_after_exit_word;  ///< In its echo; without a value the word is not echoed.
};

/// Opens the transcript, repeats the cycle until the user types <exit>, and closes the transcript.
void run_dialogue(const Dialogue& dialogue);
