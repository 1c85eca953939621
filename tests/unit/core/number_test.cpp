/*
 * Checks the numeric helpers. read_number takes the longest numeric start of a text, in decimal,
 * exponent or ampersand-prefixed hex, octal or binary form. read_integer clamps that value to
 * int32, round_nearest rounds halves to even and decimal_text prints integers. seed_random makes
 * random_uniform repeat its sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/number.h"
#include "core/random.h"

// A prefix with no digits after it yields 0, and reading stops at the first character that cannot
// extend the number. "&B102" reads binary 10, stops at the 2 and gives 2; "1e+" gives 1 because an
// exponent needs digits; "0x10" stops at the x after reading 0.
TEST(ReadNumber, TakesTheLongestNumericBeginning) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"42", 42},          {"   42", 42},       {"\t7", 7},            {"-3", -3},
        {"+4", 4},           {"12.5", 12.5},      {".5", 0.5},           {"5.", 5},
        {"1e3", 1000},       {"2.5E-1", 0.25},    {"1e", 1},             {"1e+", 1},
        {"7 8", 7},          {"12abc", 12},       {"abc", 0},            {"", 0},
        {"-", 0},            {".", 0},            {"&HFF", 255},         {"&hff", 255},
        {"&O17", 15},        {"&B101", 5},        {"&H", 0},             {"&X1", 0},
        {"&B102", 2},        {"  &H10zz", 16},    {"inf", 0},            {"nan", 0},
        {"0x10", 0},         {"--1", 0},          {"1.2.3", 1.2},        {"3;", 3},
        {"1e0000002", 100},  {"1e-00000001", 0.1}, {"2e0", 2},           {"1e000000000000", 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, HugeAndLongInputsStayFinite) {
    // Values beyond int32 clamp to its limits instead of overflowing, whether from a huge exponent
    // or, below, from 100000 nines.
    EXPECT_EQ(read_integer("1e999999999999"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(read_integer("-1e400"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(read_integer(std::string(100000, '9')), std::numeric_limits<int32_t>::max());
    // The string holds 5, NUL and 7 as three bytes; the NUL ends the number, so only 5 is read.
    EXPECT_EQ(read_integer(std::string("5\0" "7", 3)), 5);
}

// Halves go to even, so 2.5 gives 2 and 3.5 gives 4. NaN gives 0, and values out of range clamp to
// the int32 limits.
TEST(RoundNearest, HalvesGoToEven) {
    struct Case {
        double value;
        int32_t rounded;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
        {-0.4, 0}, {12.5, 12}, {13.5, 14}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<int32_t>::max()}, {-1e300, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(round_nearest(c.value), c.rounded) << c.value;
}

TEST(DecimalText, PlainDigitsWithMinusForNegatives) {
    EXPECT_EQ(decimal_text(0), "0");
    EXPECT_EQ(decimal_text(12), "12");
    EXPECT_EQ(decimal_text(-3), "-3");
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    seed_random(7);
    const double first = random_uniform();
    // Reseeding with the same value restarts the same sequence, so the next draw equals first.
    seed_random(7);
    EXPECT_EQ(random_uniform(), first);
    for (int i = 0; i < 10000; ++i) {
        const double r = random_uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
