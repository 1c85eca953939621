// Shared by the orvane-tool tests: a private temporary folder for each test, the tool run as a
// program (exit status, standard output and standard error read back) and small file helpers.
// The including target defines ORVANE_TOOL, the path of the tool.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One shell word, whatever the text holds: a quote inside becomes '\''.
inline std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command; its two output streams pass through files in the folder.
inline ToolRun run_command(const std::string& folder, std::string command) {
    command += " >" + shell_quoted(folder + "/out") + " 2>" + shell_quoted(folder + "/err") + " </dev/null";
    const int raw = std::system(command.c_str());
    ToolRun result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = read_file(folder + "/out");
    result.err = read_file(folder + "/err");
    return result;
}

// Runs orvane-tool with the arguments.
inline ToolRun run_tool(const std::string& folder, const std::vector<std::string>& args) {
    std::string command = shell_quoted(ORVANE_TOOL);
    for (const std::string& a : args) command += " " + shell_quoted(a);
    return run_command(folder, command);
}

// A fresh temporary folder for each test, removed with everything in it afterwards.
class ToolFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-tool-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    ToolRun run(const std::vector<std::string>& args) { return run_tool(folder, args); }

    // Runs each request and expects it refused as an error: status 2, nothing on standard output,
    // a message on standard error.
    void expect_errors(const std::vector<std::vector<std::string>>& requests) {
        for (const auto& args : requests) {
            const ToolRun r = run(args);
            std::string shown;
            for (const auto& a : args) shown += a + " ";
            EXPECT_EQ(r.status, 2) << shown;
            EXPECT_EQ(r.out, "") << shown;
            EXPECT_EQ(r.err.rfind("orvane-tool: ", 0), 0u) << shown << r.err;
        }
    }

    // Writes a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        return folder + "/" + name;
    }

    std::string folder;
};
