/*
 * Reads a TGF file into vertex lines and arc lines, split at the first line starting with #,
 * builds the text view from them and writes a view back to a file. The tests cover line ends, the
 * line limits, paths that cannot be opened, and failed writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/tgf_text.h"
#include "support/temp_folder.h"

// The view joins the vertex lines, a bare "#" and the arc lines with LF and adds no final line
// end. Text after # on the separator line is dropped, and a file with no separator shows only "#".
// In "#\n#x\n\n" the trailing empty line is kept as an empty arc line.
TEST(TgfText, ShowsVertexLinesSeparatorAndArcLines) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string file;
        std::string shown;
    } cases[] = {
        {"as written", "1 Paris\r\n2\r\n#\r\n1 2 7;\r\n", "1 Paris\n2\n#\n1 2 7;"},
        {"empty graph", "#\r\n", "#"},
        {"separator with text", "1\n# comment\n1 1;\n", "1\n#\n1 1;"},
        {"lone CR line ends", "1\r2\r#\r1 2;", "1\n2\n#\n1 2;"},
        {"no separator shows only #", "1\r\n2\r\n", "#"},
        {"empty file", "", "#"},
        {"lines after # are all arc lines", "#\n#x\n\n", "#\n#x\n"},
        {"quotes and commas unchanged", "1 say \"hi\", ok\n#\n", "1 say \"hi\", ok\n#"},
    };
    for (const Case& c : cases) {
        TGF_TEXT_LINES lines;
        ASSERT_EQ(READ_TGF_TEXT_LINES(folder.write("t.tgf", c.file), lines), TGF_TEXT_RESULT::READ) << c.name;
        EXPECT_EQ(TGF_TEXT_VIEW_VALUE(lines), c.shown) << c.name;
    }
}

TEST(TgfText, TooManyLinesLeaveTheLinesAlone) {
    TempFolder folder;
    std::string full;
    // 150 vertex lines and 200 arc lines are exactly what the reader still accepts.
    for (int i = 1; i <= 150; ++i) full += std::to_string(i) + "\r\n";
    full += "#\r\n";
    for (int i = 1; i <= 200; ++i) full += "1 1;\r\n";
    TGF_TEXT_LINES lines;
    ASSERT_EQ(READ_TGF_TEXT_LINES(folder.write("full.tgf", full), lines), TGF_TEXT_RESULT::READ);
    EXPECT_EQ(lines.Vertex_Lines.size(), 150u);
    EXPECT_EQ(lines.Arc_Lines.size(), 200u);

    TGF_TEXT_LINES kept = lines;
    // An extra "151" line makes 151 vertex lines, and the next read's extra arc makes 201 arc
    // lines; each is refused.
    EXPECT_EQ(READ_TGF_TEXT_LINES(folder.write("v.tgf", "151\r\n" + full), lines), TGF_TEXT_RESULT::TOO_MANY_LINES);
    EXPECT_EQ(READ_TGF_TEXT_LINES(folder.write("a.tgf", full + "1 2;\r\n"), lines), TGF_TEXT_RESULT::TOO_MANY_LINES);
    // The refused reads leave the arc lines from the last successful read in place.
    EXPECT_EQ(lines.Arc_Lines, kept.Arc_Lines);
    EXPECT_EQ(READ_TGF_TEXT_LINES(folder.file("missing.tgf"), lines), TGF_TEXT_RESULT::CANNOT_OPEN);
    // A named pipe exists as a path but must still be reported as not openable.
    ASSERT_EQ(mkfifo(folder.file("pipe.tgf").c_str(), 0666), 0);
    alarm(10);  // a pipe is refused, not waited on; a hang ends the test program
    EXPECT_EQ(READ_TGF_TEXT_LINES(folder.file("pipe.tgf"), lines), TGF_TEXT_RESULT::CANNOT_OPEN);
    alarm(0);
}

TEST(TgfText, WrittenViewEndsWithOneLineEnd) {
    TempFolder folder;
    const std::string path = folder.file("TempText.tgf");
    ASSERT_TRUE(WRITE_TEXT_VIEW_FILE(path, "1\n#\n1 1;"));
    // Only the end gets CR LF; the LF inside the view is written as it is.
    EXPECT_EQ(TempFolder::read(path), "1\n#\n1 1;\r\n");
    std::string error;
    // A folder that does not exist makes the write fail and fills the error text.
    EXPECT_FALSE(WRITE_TEXT_VIEW_FILE(folder.file("no/such/folder/x.tgf"), "#", &error));
    EXPECT_FALSE(error.empty());
}
