// The few operating-system services the editor uses: the working directory, a clock and a sleep.
#pragma once

#include <string>

// The current working directory, without a trailing "/"; empty if it cannot be read.
std::string current_directory();

// Seconds from an arbitrary fixed start, high resolution, never decreasing.
double clock_seconds();

// Blocks the calling thread for the given milliseconds (nothing for zero or less).
void sleep_milliseconds(double milliseconds);
