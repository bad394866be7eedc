// The one way a run ends badly.
#pragma once

/// Flushes console and transcript, writes the message and a line end to standard error and exits with status 1.
[[noreturn]] void error_stop(const char* message);

/// Flushes console and transcript. An error stop if anything written to the console was lost.
/// Every run ends with a read or with the key pause, and both call this first.
void check_output();

/// Makes NTL's own errors and running out of memory end in error_stop. Every main calls it first.
void install_error_stop();
