// The editor's windows on the headless toolkit with the application state at its initial values,
// for the tests of the settings, the panels, the keys and the overlay commands.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/state.h"
#include "toolkit/headless.h"
#include "ui/overlays.h"
#include "ui/windows.h"

class Switches : public ::testing::Test {
protected:
    void SetUp() override {
        reset_app_state();
        forget_overlay_cache();
        INITIUP();
        headless_clear_log();
    }
    void TearDown() override {
        tk_close();
        reset_app_state();
    }

    // A control's current attribute, the control named by its action or handle name.
    static std::string attribute(const std::string& control, const std::string& name) {
        Widget widget = tk_find(control);
        if (widget == 0) widget = tk_get_handle(control);
        return tk_get_attribute(widget, name);
    }

    static size_t count_records(const std::string& kind) {
        size_t count = 0;
        for (const HeadlessRecord& record : headless_log())
            if (record.Kind == kind) ++count;
        return count;
    }
};
