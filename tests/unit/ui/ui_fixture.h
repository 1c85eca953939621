// The editor's windows built on the headless toolkit, from inside the shipped runtime folder so that
// the tool-bar images load, with the application state at its initial values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/state.h"
#include "toolkit/headless.h"
#include "ui/windows.h"

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        reset_app_state();
        previous_ = std::filesystem::current_path();
        if (std::filesystem::exists(ORVANE_RUNTIME)) std::filesystem::current_path(ORVANE_RUNTIME);
        INITIUP();
        std::filesystem::current_path(previous_);
        headless_clear_log();
    }
    void TearDown() override {
        tk_close();
        reset_app_state();
    }

    std::filesystem::path previous_;
};
