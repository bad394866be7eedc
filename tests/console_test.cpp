// What all the programs share: the error stop, checked input, the transcript and the terminal.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include "console/error_stop.hpp"
#include "tests/process.hpp"
#include "tests/text.hpp"

namespace {

// Messages that several rows share. The whole error text must equal the message plus one line end,
// so a further line would fail the row.
const char* const bad_integer = "bad ZZ input";
const char* const bad_list = "bad vector input";
const char* const no_answer = "unexpected end of input";
const char* const below_two = "ZZ_pContext: p must be > 1";
const char* const too_long = "excessive length in vector::SetLength";
const char* const not_prime = "BuildIrred: p must be prime";
const char* const constant_field = "build: deg(f) must be at least 1";
// The rows that expect this message have matrices with linearly dependent or empty rows: (0 0) is
// zero, and (7 8 9) = 2 (4 5 6) - (1 2 3).
const char* const zero_length = "RR: division by zero";

/// `last_words` end the console, so nothing was computed from the bad value.
const struct BadInput {
  // `input` is the whole standard input, so a read beyond its last value meets the end of the
  // file. `message` leaves out the line end. Several inputs sit right at the size limit of 2^26 =
  // 67108864: degree 33554431 over GF(7^2) needs (33554431 + 1) * 2 = 2^26 numbers and is refused.
  // The polynomial [] is zero, so tarvelo-polynomial-roots has to check q = 2^64 itself.
  std::string program, input, message, last_words;
} bad_inputs[] = {
    {"kestrova", "x", bad_integer, "pole: "},
    {"kestrova", "1", below_two, "pole: "},
    {"kestrova", "-7", below_two, "pole: "},
    {"kestrova", "7 4294967298", bad_integer, "GF(p^deg): "},
    {"kestrova", "7 0", "BuildIrred: n must be positive", "GF(p^deg): \n"},
    {"kestrova", "7 67108864", too_long, "GF(p^deg): \n"},
    {"kestrova", "7 2", no_answer, "[A/N]\n"},
    {"kestrova", "7 2 A x", bad_list, "(alpha+1))\n"},
    {"kestrova", "7 2 A [1 1]", bad_list, "(alpha+1))\n"},
    {"kestrova", "7 2 A [[1][1", bad_list, "(alpha+1))\n"},
    {"kestrova", "7 2 A [[1][1 x]]", bad_integer, "(alpha+1))\n"},
    {"kestrova", "7 2 A [[1][2]]", "CanZass: bad args", "(alpha+1))\n"},
    {"kestrova", "7 2 N -1", "negative length in vector::SetLength", "stupna: "},
    {"kestrova", "7 2 N 33554431", too_long, "stupna: "},
    {"kestrova", "7 1 N 0", bad_integer, "'<cont>' !\n\nZadaj prvocislo reprezentujuce pole: "},
    {"morvane", "7 -1", "coefficient index out of range", "(x^n - 1) "},
    {"morvane", "7 67108863", too_long, "(x^n - 1) "},
    {"morvane", "7 9223372036854775807", too_long, "(x^n - 1) "},
    {"morvane", "7 9223372036854775808", bad_integer, "(x^n - 1) "},
    {"quassen", "1", below_two, "'p>3': \n"},
    {"quassen", "13421783", too_long, "'p>3': \n"},
    {"quassen", "18446744073709551629", too_long, "'p>3': \n"},
    {"quassen", "7 1 x", bad_integer, "'b': \n"},
    {"quassen", "7 1 1 A [0 1] [0 1]", no_answer, "dalsie body? A/N\n"},
    {"quassen", "7 1 1 A [0,1]", bad_integer, "'E'! \n"},
    {"quassen", "7 1 1 N A [0 1] x", bad_integer, "'A*P'! \n"},
    {"ruvaldo", "12 -", bad_integer, "'N': \n"},
    {"ruvaldo", "12 3,5", bad_integer, "'N': \n"},
    {"sintrake", "1 1.5", bad_integer, "'x' bez desatinnej ciary: \n"},
    {"sintrake", "3 15 2.25", bad_integer, "'y' bez desatinnej ciary: \n"},
    {"sintrake", "-1 5 5", "the number of decimal places must not be negative", "ciary: \n\n\n"},
    {"sintrake", "67108864 5 5", too_long, "ciary: \n\n\n"},
    {"sintrake", text_of("1 -", std::string(309, '9'), " 5"), "x is too large for a double", "ciary: \n\n\n"},
    {"zembrol", "1", below_two, "pole: "},
    {"zembrol", "3 []", "negative exponent in _ntl_gexp", "(2x^2+x^1+3)\n"},
    {"zembrol", "3 [1 1] 1", bad_list, "do '[]' !\n"},
    {"zembrol", "8192 [1 1 1] [1]", too_long, "do '[]' !\n\n"},
    {"zembrol", "4294967296 [1 1 1] [1]", too_long, "do '[]' !\n\n"},
    {"pelidor", "1", below_two, "Zadaj p: \n"},
    {"pelidor", "4294967301", bad_integer, "Zadaj p: "},
    {"pelidor", "8209", too_long, "urcime generator pola.\n"},
    {"pelidor", "5 [1 2 3]", "matrix mul: dimension mismatch", "a_3] : "},
    {"tarvelo-earlier", "[[1 2][3]]", "nonrectangular matrix", "...[]]\n"},
    {"tarvelo-earlier", "[[1 x]]", bad_integer, "...[]]\n"},
    {"tarvelo-earlier", "[-1 2]", bad_list, "...[]]\n"},
    {"tarvelo-earlier", "[]", "the matrix is empty", "...[]]\n\n\n"},
    {"tarvelo-earlier", "[[0 0][1 2]]", zero_length, "...[]]\n\n\n"},
    {"tarvelo-earlier", "[[1 2 3][4 5 6][7 8 9][1 0 0]]", zero_length, "...[]]\n\n\n"},
    {"tarvelo-earlier", "[[]]", zero_length, "riadky matice \n"},
    {"tarvelo-later", "1", below_two, "pole  = \n"},
    {"tarvelo-later", "7 3", constant_field, "polynomial not set\n"},
    {"tarvelo-later", "7 1 [[1][1]]", bad_integer, "polynom = \n"},
    {"tarvelo-later", "9 2 2", not_prime, "GF(p^deg): \n"},
    {"tarvelo-later", "7 2 67108864", too_long, "GF(p^deg): \n"},
    {"tarvelo-later", "7 1 [-1 0 1] 4 [[1 1]]", "ZZ_pX InvMod: can't compute multiplicative inverse", "zadaj a =\n"},
    {"tarvelo-fq-arithmetic-earlier", "3", below_two, "modulo = p\n\n"},
    {"tarvelo-fq-arithmetic-earlier", "2 2 2 5 1 1", below_two, "zadaj modulus = \n"},
    {"tarvelo-fq-arithmetic-earlier", "2 2 2 5 1 9", not_prime, "modulus = 9\n"},
    {"tarvelo-fq-arithmetic-earlier", "1 7 1 [1 1] 6 [3] 0", constant_field, "0. exit \n"},
    {"tarvelo-square-root-mod", "x", bad_integer, "p.q \n"},
    {"tarvelo-square-root-mod", "2 7 1", below_two, "prvocislo q\n"},
    {"tarvelo-square-root-mod", "2 7 7 3", "InvMod: inverse undefined", "Zadaj a\n"},
    {"tarvelo-square-root-mod", "0 1 7", "PowerMod: bad args", "zadaj a"},
    {"tarvelo-square-root-mod", "0 0 7", "InvMod: second input <= 1", "zadaj a"},
    {"tarvelo-minimal-polynomial", "[1 2 3] 2", "MinPoly: sequence too short", ">= 2m\n"},
    {"tarvelo-polynomial-roots", "7 4294967298", too_long, "GF(p^deg): \n"},
    {"tarvelo-polynomial-roots", "7 2 N 33554431", too_long, "stupna: "},
    {"tarvelo-polynomial-roots", "7 2 N 9223372036854775807", too_long, "stupna: "},
    {"tarvelo-polynomial-roots", "2 64 A []", too_long, "(alpha+1))\n"},
    {"tarvelo-convolution-later", "[1] [1] 2147483648", bad_integer, "x^3 : \n"},
    {"tarvelo-convolution-later", "[1] [1] 1.5", bad_integer, "x^3 : \n"},
};

// Expectations rather than assertions, so that one failing row does not hide the rows after it.
// The trace names the row, since they all fail at the same lines.
TEST(ErrorStop, FollowsBadInputAtOnce) {
  for (const BadInput& bad : bad_inputs) {
    SCOPED_TRACE(bad.program + " < " + bad.input);
    const Outcome outcome = run(bad.program, bad.input);
    // A program killed by a signal would give a negative status, and one that could not be started
    // 127.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, bad.message + "\n");
    EXPECT_TRUE(outcome.console.ends_with(bad.last_words)) << outcome.console;
  }
}

TEST(ErrorStop, FollowsRunningOutOfMemory) {
#ifdef __SANITIZE_ADDRESS__
  // The skip returns from the test, so the rest is compiled but not run. AddressSanitizer reserves
  // a huge range of addresses for its shadow memory.
  GTEST_SKIP() << "AddressSanitizer cannot start in a small address space";
#endif
  // Runs in the child between fork and exec. The limit survives exec and leaves the test process
  // alone.
  const auto limit_memory = [] {
    // 64 MiB is 67108864 bytes. The polynomial has 67108863 coefficients, which leaves about one
    // byte for each, so the size check passes and the allocation fails.
    const rlimit memory{64 << 20, 64 << 20};
    setrlimit(RLIMIT_AS, &memory);
  };
  const Outcome outcome = run("morvane", "7 67108862", limit_memory);  // The largest n within the size limit.
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "out of memory\n");
}

TEST(ErrorStop, FollowsAnUncaughtException) {
  // The parameter is generic so that `throw` keeps the concrete type: it throws the static type of
  // its operand. EXPECT_EXIT runs the call in a child process, so the installed handler does not
  // stay behind in the test process.
  const auto fail_with = [](const auto& error) {
    install_error_stop();
    // An exception that leaves a thread's function ends in std::terminate. Joining keeps `error`
    // alive until then.
    std::thread([&error] { throw error; }).join();  // Out of the reach of GoogleTest's own handler.
  };
  EXPECT_EXIT(fail_with(std::bad_alloc()), testing::ExitedWithCode(1), "^out of memory\n$");
  EXPECT_EXIT(fail_with(NTL::LogicErrorObject("bad args")), testing::ExitedWithCode(1), "^bad args\n$");
}

// Each input has a value with no space before the next one, as in 34<exit>, 2A and 3[1 1 1]. If a
// read swallowed the character that ended its integer, a later read would fail and the status
// would not be 0.
TEST(Input, LeavesWhatFollowsAnIntegerForTheNextRead) {
  EXPECT_EQ(run("ruvaldo", "12 34<exit>").status, 0);
  EXPECT_EQ(run("kestrova", "2 2A [[1][1]] <exit>").status, 0);
  EXPECT_EQ(run("zembrol", "3[1 1 1] [0 1] <exit>").status, 0);
}

TEST(Transcript, IsCompleteAfterAnErrorStop) {
  // The input comes from a file, which nothing echoes, so the 7 and the -1 are here because the
  // program wrote them to the transcript. -1 reads as an integer and is refused only later.
  EXPECT_EQ(run("morvane", "7 -1").transcript,
            "\n\nZadaj prvocislo 'p' reprezentujuce pole: 7\n\n\n\n\nZadaj 'n' pre polynom tvaru (x^n - 1) -1\n\n\n");
  // 2.5 does not read as an integer, so the transcript ends with the prompt.
  EXPECT_EQ(run("zembrol", "2.5").transcript, "\nZadaj prvocislo reprezentujuce pole: ");
}

TEST(Transcript, IsCompleteAfterCtrlCAtAPrompt) {
  Terminal terminal("morvane");
  terminal.type("7\n");
  // Without this wait, Ctrl-C could arrive before the program has reached the prompt.
  ASSERT_TRUE(terminal.shows("(x^n - 1) "));
  // The terminal turns this byte into SIGINT for the foreground process, which works because the
  // program has it as its controlling terminal.
  terminal.type("\x03");
  const Outcome outcome = terminal.finish();
  // The program has to die of the signal itself. An ordinary exit, even with status 130, would
  // give a positive number.
  EXPECT_EQ(outcome.status, -SIGINT);
  EXPECT_TRUE(outcome.transcript.ends_with("pole: 7\n\n\n\n\nZadaj 'n' pre polynom tvaru (x^n - 1) "));
}

TEST(Transcript, ThatCannotBeWrittenCostsOneWarningAndNothingElse) {
  // The unary plus turns each lambda into a function pointer. The two then have one type, which
  // the braced list in the loop needs.
  const auto cannot_be_opened = +[] { std::filesystem::create_directory("Vypis.txt"); };
  // /dev/full can be opened, but each write to it fails with "no space left", so this failure
  // comes later than that of the directory.
  const auto disk_is_full = +[] { std::filesystem::create_symlink("/dev/full", "Vypis.txt"); };
  for (const auto prepare : {cannot_be_opened, disk_is_full}) {
    const Outcome outcome = run("zembrol", dialogue_file("zembrol.in"), prepare);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "warning: cannot write Vypis.txt\n");
    EXPECT_EQ(outcome.console, dialogue_file("zembrol.out"));
  }
}

TEST(Transcript, ReplacesTheLastOne) {
  // Appending would leave these characters in front of the new transcript, and overwriting without
  // truncation could leave some behind it.
  const auto leave_old_one = [] { std::ofstream("Vypis.txt") << std::string(10000, '#'); };
  EXPECT_EQ(run("zembrol", dialogue_file("zembrol.in"), leave_old_one).transcript, dialogue_file("zembrol.transcript"));
}

// The transcript strings hold single bytes such as \xE3, where the screen shows a UTF-8 sequence
// of several bytes.
TEST(Terminal, ShowsGlyphsAsUtf8WhileTheTranscriptKeepsTheBytes) {
  const struct {
    std::string program, input, on_screen, in_transcript;
  } cases[] = {
      {"morvane", "7 1", "Q_n = ∏ (x^d-1)^(µ(n/d))!", "Q_n = \xE3 (x^d-1)^(\xE6(n/d))!"},
      {"quassen", "7 1 1 N N", "∈ Zp*Zp kongruencie 'y^2 ≡ x^3", "\xEE Zp*Zp kongruencie 'y^2 \xF0 x^3"},
      {"ruvaldo", "7 8", "= p(∞)q(∞)", "= p(\xEC)q(\xEC)"},
      {"sintrake", "1 5 3", " ÷ 10 = 1.5", " / 10 = 1.5"},
  };
  for (const auto& [program, input, on_screen, in_transcript] : cases) {
    Terminal terminal(program);
    terminal.type(input + " <exit>\n");
    // This has to come before `finish`, which reads files only and takes nothing more from the
    // screen.
    EXPECT_TRUE(terminal.shows(on_screen)) << program;
    EXPECT_TRUE(contains(terminal.finish().transcript, in_transcript));
  }
}

// On a terminal, Ctrl-D means end of input only at the start of a line, hence the line end in each
// input. It is also not lasting: a program that read again after it would wait for more, until the
// alarm ended it with a negative status.
TEST(Terminal, EndOfInputNeedsOneCtrlD) {
  for (const std::string input : {"7 1 1 N N\n", "7 1 1 A\n", "7 1 1 A [0\n"}) {
    Terminal terminal("quassen");
    terminal.type(input + "\x04");
    EXPECT_EQ(terminal.finish().status, 1) << input;
  }
}

TEST(Terminal, KeyPauseTakesOneSilentKeyAndRestoresTheTerminal) {
  // An ordinary key, the line end, Ctrl-C, which must count as a key and not interrupt, and an
  // arrow key, which sends three bytes.
  for (const char* key : {"q", "\n", "\x03", "\x1B[A"}) {
    SCOPED_TRACE(testing::PrintToString(key));
    Terminal terminal("tarvelo-convolution-later");
    const termios before = terminal.mode();
    terminal.type("[2] [3] 0\n");
    ASSERT_TRUE(terminal.shows("je rovny 6"));  // No line end follows, so only a flush brings it to the screen.
    // Gives the program time to switch the terminal to its key mode after the last output.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // With ICANON off, a key arrives without waiting for the line end.
    ASSERT_FALSE(terminal.mode().c_lflag & ICANON) << "not waiting for a key";

    terminal.type(key);
    EXPECT_EQ(terminal.finish().status, 0);
    // The mode can still be read after the program has ended because the test holds its own
    // descriptor of that end.
    const termios after = terminal.mode();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    // The control characters count too, since they hold the minimum count and the timeout of a
    // read in key mode.
    EXPECT_TRUE(std::ranges::equal(after.c_cc, before.c_cc));

    // The key was not echoed, and nothing of it is left for the shell.
    terminal.type("next\n");
    EXPECT_TRUE(terminal.shows("je rovny 6next"));
    // "next" and its line end make 5 bytes. If only the first byte of the arrow key had been
    // taken, the other two would be counted as well.
    EXPECT_EQ(terminal.unread_input(), 5);
  }
}

TEST(Terminal, KeyPauseDoesNotWaitOnAPipe) {
  // A pause that read from this pipe would block until the alarm ended the program, and the status
  // would be negative instead of 0.
  const auto read_from_open_pipe = [] {
    int ends[2];
    // This is the child process, so it leaves at once instead of returning into the test.
    if (pipe(ends) != 0) _exit(127);
    dup2(ends[0], STDIN_FILENO);  // The program inherits the other end too, so its input never ends.
  };
  EXPECT_EQ(run("tarvelo-interpolation", "", read_from_open_pipe).status, 0);
}

}  // namespace
