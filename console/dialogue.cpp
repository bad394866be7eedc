/*
 * Runs a lesson as a loop framed by the transcript: the cycle comes first, the exit word is tested
 * after it, so a lesson runs at least once.
 */
#include "console/dialogue.hpp"

#include <iostream>
#include <string>

#include "console/input.hpp"
#include "console/transcript.hpp"

using std::cout, std::endl;

void print_banner(int width, std::initializer_list<const char*> lines) {
  const std::string stars(width, '*');
  cout << stars << '\n';
  for (const char* line : lines) cout << line << '\n';
  cout << stars << endl;
}

void show_star_rule() {
  show() << std::string(78, '*') << '\n' << endl;
}

void run_dialogue(const Dialogue& dialogue) {
  open_transcript(dialogue.transcript_name);
  std::string word;
  do {
    dialogue.cycle();
    show_star_rule();
    show() << "Na ukoncenie zadaj '<exit>' inak '<cont>' !" << endl;
    // At the end of the input the word is empty, and that does not end the loop.
    word = read_word();
    if (dialogue.line_ends_after_exit_word) echo(word, *dialogue.line_ends_after_exit_word);
  } while (word != "<exit>");
  close_transcript();
}
