// Reading numbers out of user and file text, rounding reals to integers, and writing integers as text.
// Every conversion from text or from a real value to an integer in the program goes through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lenient reading: skips leading blanks, then takes the longest leading numeric part (sign, digits,
// fraction, exponent; or the &H, &O and &B prefixes for hexadecimal, octal and binary digits).
// A text without a numeric beginning reads as 0. Never fails.
double read_number(std::string_view text);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the 32-bit range
// are clamped to it and NaN gives 0, so no input can make the conversion undefined.
int32_t round_nearest(double value);

// read_number followed by round_nearest.
int32_t read_integer(std::string_view text);

// Plain decimal digits, no leading blank, "-" before a negative value.
std::string decimal_text(int64_t value);
