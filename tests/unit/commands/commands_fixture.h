// The editor's windows on the headless toolkit, run from a fresh working directory copied from the
// shipped runtime folder (Data, Doc, Saved), with the application state at its initial values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/state.h"
#include "support/graph_builder.h"
#include "support/temp_folder.h"
#include "toolkit/headless.h"
#include "ui/handlegui.h"
#include "ui/windows.h"

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ORVANE_RUNTIME));
        std::filesystem::copy(ORVANE_RUNTIME, work_.path, std::filesystem::copy_options::recursive);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(work_.path);
        reset_app_state();
        INITIUP();
        headless_clear_log();
        headless_answer_questions({});
        headless_answer_file_dialogs({});
    }
    void TearDown() override {
        tk_close();
        reset_app_state();
        std::filesystem::current_path(previous_);
    }

    // A path inside the working directory (absolute, as a file dialog returns it).
    std::string file(const std::string& name) const { return work_.file(name); }
    std::string saved(const std::string& name) const { return work_.file("Saved/" + name); }
    std::string write(const std::string& name, const std::string& content) const { return work_.write(name, content); }
    static std::string read(const std::string& path) { return TempFolder::read(path); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // Runs the pending command as the pass's step 6 does.
    static void run_command(int32_t command) {
        Pending_Command = command;
        HANDLEGUI();
    }

    static void use_graph(const Graph& graph) { Work_Graph = graph; }

    // The records of one kind, in order.
    static std::vector<HeadlessRecord> records(const std::string& kind) {
        std::vector<HeadlessRecord> found;
        for (const HeadlessRecord& record : headless_log())
            if (record.Kind == kind) found.push_back(record);
        return found;
    }
    static std::string view_text() { return tk_get_attribute(Text_View, "VALUE"); }
    static std::string attribute(const char* action, const char* name) { return tk_get_attribute(tk_find(action), name); }

    static FileChoice chosen(const std::string& path) { return {true, path}; }

    TempFolder work_;
    std::filesystem::path previous_;
};
