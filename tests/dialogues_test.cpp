// Every program has a dialogue in tests/dialogues: NAME.in is typed (one value on a line), NAME.out is the console
// and NAME.transcript the transcript. Where there is no such file, there is no input or no transcript.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/process.hpp"
#include "tests/text.hpp"

namespace {

class Program : public testing::TestWithParam<std::string> {};

TEST_P(Program, PrintsItsWholeDialogue) {
  const std::string& name = GetParam();
  const Outcome outcome = run(name, dialogue_file(name + ".in"));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  // Matched as one text, so that a random value has to be the same in both.
  match(outcome.console + "\f" + outcome.transcript,
        dialogue_file(name + ".out") + "\f" + dialogue_file(name + ".transcript"));
}

TEST_P(Program, EndsByItselfWhenAValueIsMissingOrJunk) {
  const auto expect_orderly_end = [](const std::string& input) {
    const Outcome outcome = run(GetParam(), input);
    const auto message_lines = std::ranges::count(outcome.errors, '\n');
    EXPECT_TRUE(outcome.status == 0 ? outcome.errors.empty() : outcome.status == 1 && message_lines == 1)
        << "status " << outcome.status << ", " << outcome.errors << "for the input:\n"
        << input;
  };
  const std::string input = dialogue_file(GetParam() + ".in");
  expect_orderly_end("");
  for (size_t start = 0, end; (end = input.find('\n', start)) != std::string::npos; start = end + 1) {
    expect_orderly_end(input.substr(0, end));
    for (const char* junk : {"junk", "\xFF", "[", "[]", "0", "-1", "99999999999999999999"}) {
      expect_orderly_end(input.substr(0, start) + junk + input.substr(end));
    }
  }
}

TEST_P(Program, StopsWhenItsOutputIsLost) {
  const auto disk_is_full = [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); };
  const Outcome outcome = run(GetParam(), dialogue_file(GetParam() + ".in"), disk_is_full);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "cannot write the output\n");
}

std::vector<std::string> program_names() {
  std::istringstream names(PROGRAM_NAMES);
  return {std::istream_iterator<std::string>(names), {}};
}

std::string test_name(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Every, Program, testing::ValuesIn(program_names()), test_name);

}  // namespace
