/*
 * Starts a program in a child process inside a fresh temporary directory, with files there as its
 * input, output and error output. `finish` waits for the end and reads these files back. Terminal
 * builds on this: it opens a pseudo-terminal first and hands Process a `prepare` step that puts
 * the terminal in place of the input and output files.
 */
#include "tests/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "tests/text.hpp"

namespace {

// For system calls that report failure as a negative result with the reason in errno.
int checked(long result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

int open_program_end(int keyboard) {
  checked(grantpt(keyboard));
  checked(unlockpt(keyboard));
  return checked(open(ptsname(keyboard), O_RDWR | O_NOCTTY));
}

void make_controlling_terminal(int line) {
  // Only the leader of a session that has no terminal yet can take one as its controlling
  // terminal.
  setsid();
  ioctl(line, TIOCSCTTY, 0);
  dup2(line, STDIN_FILENO);
  dup2(line, STDOUT_FILENO);
  signal(SIGINT, SIG_DFL);  // A shell's background jobs inherit it ignored.
}

}  // namespace

Process::Process(const std::string& program, const std::string& input, const std::function<void()>& prepare)
    : transcript_name(program == "morvane" ? "Vystup.txt" : "Vypis.txt") {
  std::string name = std::filesystem::temp_directory_path() / (program + "-XXXXXX");
  // mkdtemp replaces the X characters in `name` itself.
  checked(mkdtemp(name.data()) ? 0 : -1);
  directory = name;
  std::ofstream(directory / "input") << input;

  pid = checked(fork());
  // The parent returns here, and the child goes on to exec.
  if (pid != 0) return;
  std::filesystem::current_path(directory);
  dup2(open("input", O_RDONLY), STDIN_FILENO);
  dup2(creat("console", 0600), STDOUT_FILENO);
  dup2(creat("errors", 0600), STDERR_FILENO);
  const rlimit file_size{16 << 20, 16 << 20};
  setrlimit(RLIMIT_FSIZE, &file_size);
  // The alarm survives exec, so a hanging program ends with status -SIGALRM.
  alarm(30);
  // Last, so that it can override the redirections and limits above.
  if (prepare) prepare();
  execl((PROGRAM_DIRECTORY "/" + program).c_str(), program.c_str(), nullptr);
  _exit(127);
}

Process::~Process() {
  if (pid != 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::filesystem::remove_all(directory);
}

Outcome Process::finish() {
  int status = 0;
  checked(waitpid(pid, &status, 0));
  // Tells the destructor that there is no child left; kill with pid 0 would hit the test's own
  // process group.
  pid = 0;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), read_file(directory / "console"),
          read_file(directory / "errors"), read_file(directory / transcript_name)};
}

Outcome run(const std::string& program, const std::string& input, const std::function<void()>& prepare) {
  return Process(program, input, prepare).finish();
}

// The members are initialized in their declared order, so `line` is open before the fork that uses
// it.
Terminal::Terminal(const std::string& program)
    : keyboard(checked(posix_openpt(O_RDWR | O_NOCTTY))),
      line(open_program_end(keyboard)),
      process(program, "", [this] { make_controlling_terminal(line); }) {}

Terminal::~Terminal() {
  close(line);
  close(keyboard);
}

void Terminal::type(const std::string& keys) {
  checked(write(keyboard, keys.data(), keys.size()));
}

bool Terminal::shows(const std::string& text) {
  pollfd output{keyboard, POLLIN, 0};
  // The screen text accumulates, so a match may span several reads.
  while (!contains(screen, text)) {
    if (poll(&output, 1, 20000) <= 0) return false;
    char buffer[4096];
    screen.append(buffer, checked(read(keyboard, buffer, sizeof buffer)));
  }
  return true;
}

termios Terminal::mode() const {
  termios mode{};
  checked(tcgetattr(line, &mode));
  return mode;
}

int Terminal::unread_input() const {
  int count = 0;
  checked(ioctl(line, FIONREAD, &count));
  return count;
}
