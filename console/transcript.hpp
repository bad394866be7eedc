// The transcript: a copy of the dialogue in a file. Like the console, there is one in a process.
// In a program that opens none, what is written to it is dropped.
#pragma once

#include <iostream>
#include <string>

/// Creates or empties the file. If it cannot be opened or written, the run goes on after one warning.
void open_transcript(const char* name);
void close_transcript();

/// The transcript alone. The console alone is std::cout.
std::ostream& transcript();

/// Flushes console and transcript.
void flush_output();

/// Writes what it is given to the console and then to the transcript.
struct Show {
  template <class T>
  Show operator<<(const T& value) const {
    std::cout << value;
    transcript() << value;
    return *this;
  }

  Show operator<<(std::ostream& (*manipulator)(std::ostream&)) const {
    manipulator(std::cout);
    manipulator(transcript());
    return *this;
  }
};

inline Show show() {
  return {};
}

/// Copies a typed value into the transcript; the console shows it already.
template <class T>
void echo(const T& value, int line_ends) {
  transcript() << value << std::string(line_ends, '\n') << std::flush;
}
