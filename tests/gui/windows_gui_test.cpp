// The editor's windows as the real toolkit lays them out and shows them, under a virtual display.
#include <gtest/gtest.h>

#include <unistd.h>
#include <wx/wx.h>

#include <cstdio>
#include <string>

#include "app/state.h"
#include "toolkit/toolkit.h"
#include "toolkit/wx_internal.h"
#include "ui/windows.h"

namespace {

// Lets the toolkit handle what is waiting, for about `seconds`.
void settle(double seconds = 0.5) {
    const wxLongLong end = wxGetLocalTimeMillis() + static_cast<long>(seconds * 1000);
    while (wxGetLocalTimeMillis() < end) {
        tk_loop_step();
        wxMilliSleep(10);
    }
}

class Windows : public ::testing::Test {
protected:
    static inline std::string Start_Up_Output;

    static void SetUpTestSuite() {
        // What the toolkit prints while the windows are built and first shown.
        std::fflush(stderr);
        const int saved = dup(2);
        std::FILE* capture = std::tmpfile();
        dup2(fileno(capture), 2);
        INITIUP();
        settle(1.0);
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::rewind(capture);
        char buffer[4096];
        size_t read;
        while ((read = std::fread(buffer, 1, sizeof buffer, capture)) > 0) Start_Up_Output.append(buffer, read);
        std::fclose(capture);
    }
    static void TearDownTestSuite() { tk_close(); }

};

TEST_F(Windows, StartUpPrintsNothing) {
    // A list too short for its items makes GTK complain of its scroll bar.
    EXPECT_EQ(Start_Up_Output, "");
}

TEST_F(Windows, ThePanelsShowTheirThreeItemsAndTheirFramesWhole) {
    wxWindow* content = native(Main_Dialog).Content;
    ASSERT_NE(content, nullptr);
    const wxRect client(wxPoint(0, 0), content->GetClientSize());
    for (Widget widget : {Graph_List, Vertex_List}) {
        auto* list = static_cast<wxListBox*>(native(widget).Window);
        // Too short a list scrolls its last item out of view (and GTK complains of the scroll bar).
        EXPECT_GE(list->GetCountPerPage(), 3);
        const wxRect frame = list->GetParent()->GetRect();  // the titled frame, in the window's content
        EXPECT_TRUE(client.Contains(frame)) << "frame at " << frame.y << ", " << frame.height << " high, in a window "
                                            << client.height << " high";
    }
}

TEST_F(Windows, AFrameFollowsTheNewTitlesOfItsButtons) {
    Widget weighted = tk_find("Weighted_act");
    Widget oriented = tk_find("Oriented_act");
    wxWindow* frame = native(oriented).Window->GetParent();
    // The room left in the frame after its last button.
    auto room = [&] { return frame->GetSize().x - native(oriented).Window->GetRect().GetRight(); };
    const int before = room();
    for (const char* title : {"Weighted", "A much longer title than any", "Non Weighted"}) {
        tk_set_attribute(weighted, "TITLE", title);
        settle(0.2);
        EXPECT_EQ(room(), before) << title;
    }
}

TEST_F(Windows, HelpShowsThePageRenderedNotItsSource) {
    tk_help("Doc\\Help.htm");
    settle(0.5);
    const std::string text = tk_help_text();
    EXPECT_NE(text.find("Orvane"), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("The mouse"), std::string::npos);
    EXPECT_EQ(text.find("<h1>"), std::string::npos) << text.substr(0, 200);
    EXPECT_EQ(text.find("<html>"), std::string::npos);
}

// A control's rectangle in its dialog's client coordinates.
wxRect rect_in(wxWindow* dialog, wxWindow* control) {
    return wxRect(dialog->ScreenToClient(control->GetScreenPosition()), control->GetSize());
}

class SettingsWindow : public Windows {
protected:
    void SetUp() override {
        tk_show_xy(Settings_Dialog, TK_CENTER, TK_CENTER);
        settle(0.5);
        dialog = native(Settings_Dialog).Window;
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override { tk_set_attributes(Settings_Dialog, "VISIBLE=NO"); }
    wxWindow* dialog = nullptr;
};

TEST_F(SettingsWindow, TheMouseTypeChoicesStandBesideTheirLabel) {
    wxWindow* label = wxWindow::FindWindowByLabel("Mouse Type :", dialog);
    ASSERT_NE(label, nullptr);
    const wxRect text = rect_in(dialog, label);
    for (const char* handle : {"Radio2", "Radio3"}) {
        const wxRect choice = rect_in(dialog, native(tk_get_handle(handle)).Window);
        EXPECT_GE(choice.GetLeft(), text.GetRight()) << handle;
        EXPECT_LE(choice.GetTop(), text.GetBottom()) << handle;  // on the label's line, not below it
    }
}

TEST_F(SettingsWindow, OkAndCancelKeepAMarginFromTheBorder) {
    const wxSize client = dialog->GetClientSize();
    const wxRect cancel = rect_in(dialog, native(tk_find("SettingsCancel_act")).Window);
    const wxRect ok = rect_in(dialog, native(tk_find("SettingsOK_act")).Window);
    EXPECT_GE(client.x - 1 - cancel.GetRight(), 6);
    EXPECT_GE(client.y - 1 - cancel.GetBottom(), 6);
    EXPECT_GE(cancel.GetLeft() - ok.GetRight() - 1, 6);
}

}  // namespace
