#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/text_lines.h"

namespace {

std::vector<std::string> lines_of(const std::string& text, size_t keep = SIZE_MAX) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (read_text_line(in, line, keep)) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(ReadTextLine, EveryLineEndSplitsOnce) {
    using Lines = std::vector<std::string>;
    const struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},  // a lone CR, then CR LF around an empty line
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},    // LF then a lone CR: two line ends, not one
        {"a\r\n", {"a"}},              // a final line end adds no empty line
        {"a\r", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"", {}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(ReadTextLine, KeepsAtMostTheLimitButReadsTheWholeLine) {
    const std::string runaway(10000, 'x');
    const auto lines = lines_of(runaway + "\r\nnext\r\n", 4096);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(4096, 'x'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(lines_of("abc\n", 0), std::vector<std::string>{""});
    EXPECT_EQ(lines_of(runaway).at(0).size(), runaway.size());  // no limit by default
}
