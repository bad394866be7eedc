// Runs a built program in a directory of its own, with limits on its time and on the size of its files.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <filesystem>
#include <functional>
#include <string>

struct Outcome {
  int status;  ///< The exit status, or minus the number of the signal that ended the program.
  std::string console, errors, transcript;
};

class Process {
 public:
  /// Starts the program with its input and output in files. `prepare` runs in its process and directory just before.
  Process(const std::string& program, const std::string& input, const std::function<void()>& prepare);
  Process(const Process&) = delete;
  ~Process();

  /// Waits for the program to end.
  Outcome finish();

 private:
  std::filesystem::path directory;
  std::string transcript_name;
  pid_t pid;
};

Outcome run(const std::string& program, const std::string& input, const std::function<void()>& prepare = nullptr);

/// A program whose input and output are a pseudo-terminal.
class Terminal {
 public:
  explicit Terminal(const std::string& program);
  ~Terminal();

  void type(const std::string& keys);

  /// Whether the text appears on the screen in reasonable time.
  bool shows(const std::string& text);

  termios mode() const;

  /// The number of typed bytes that nobody has read.
  int unread_input() const;

  Outcome finish() { return process.finish(); }

 private:
  int keyboard;  ///< The user's end.
  int line;      ///< The program's end.
  Process process;
  std::string screen;
};
