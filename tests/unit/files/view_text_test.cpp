// The text view's bytes-to-characters mapping: what each kind of byte looks like in the view, and
// that any bytes come back whole after passing through it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/view_text.h"
#include "support/utf8_check.h"

namespace {

// Each case checks the exact view text, that the view is valid UTF-8, and that converting it back
// yields the original bytes. Valid UTF-8, tab and LF pass through unchanged. NUL, CR, other
// control bytes and each byte of invalid UTF-8 become a four-byte sequence of their own. The last
// case shows that even a valid four-byte sequence of that kind is mapped byte by byte, so the way
// back stays unambiguous.
TEST(ViewText, EachKindOfByteAsTheViewShowsIt) {
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"ASCII", "1 Paris; \"x\"", "1 Paris; \"x\""},
        {"UTF-8", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9D\x84\x9E", "caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9D\x84\x9E"},
        {"tab and line feed", "a\tb\nc", "a\tb\nc"},
        {"Latin-1", "caf\xE9", "caf\xF3\xB0\x83\xA9"},
        {"UTF-8 cut short", "abc\xC3", "abc\xF3\xB0\x83\x83"},
        {"NUL", std::string("a\0b", 3), "a\xF3\xB0\x80\x80" "b"},
        {"control bytes", "\x01\x7F\r", "\xF3\xB0\x80\x81\xF3\xB0\x81\xBF\xF3\xB0\x80\x8D"},
        {"encoded surrogate", "\xED\xA0\x80", "\xF3\xB0\x83\xAD\xF3\xB0\x82\xA0\xF3\xB0\x82\x80"},
        {"overlong form", "\xC0\xAF", "\xF3\xB0\x83\x80\xF3\xB0\x82\xAF"},
        {"a stand-in among the bytes", "\xF3\xB0\x80\x80",
         "\xF3\xB0\x83\xB3\xF3\xB0\x82\xB0\xF3\xB0\x82\x80\xF3\xB0\x82\x80"},
    };
    for (const auto& c : cases) {
        const std::string shown = VIEW_TEXT_OF_BYTES(c.bytes);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_TRUE(is_valid_utf8(shown)) << c.name;
        EXPECT_EQ(BYTES_OF_VIEW_TEXT(shown), c.bytes) << c.name;
    }
}

// 3000 seeded random strings of up to 39 bytes each must give valid UTF-8 that converts back
// exactly. One byte in four is forced into 0x80 to 0xFF, so stray lead and continuation bytes are
// common.
TEST(ViewText, AnyBytesComeBackWhole) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 40, '\0');
        for (char& b : bytes) b = static_cast<char>(random() % 4 == 0 ? 0x80 + random() % 0x80 : random() % 256);
        const std::string shown = VIEW_TEXT_OF_BYTES(bytes);
        ASSERT_TRUE(is_valid_utf8(shown)) << round;
        ASSERT_EQ(BYTES_OF_VIEW_TEXT(shown), bytes) << round;
    }
}

}  // namespace
