/*
 * Tests the editor's per-pass loop on the headless toolkit. Each test resets the global
 * application state and opens the windows with INITIUP. It then drives run_pass or run_pass_steps
 * and checks the headless record log, globals such as Pending_Command, Graph_Changed and
 * Work_Graph, and widget attributes. Record kinds in the log ("make_current", "attribute", "swap",
 * "loop_step", "message") show the order of the steps, and each "swap" counts as one frame shown.
 * A command set during one pass is carried out in the next, so several tests set Pending_Command
 * and check what it has become afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/pass.h"
#include "app/state.h"
#include "platform/system.h"
#include "support/graph_builder.h"
#include "toolkit/headless.h"
#include "ui/overlays.h"
#include "ui/windows.h"

namespace {

class Pass : public ::testing::Test {
protected:
    // The state is reset and the overlay cache forgotten before INITIUP, so the windows are built
    // from the initial values; the log is cleared after INITIUP, so its records never shift the
    // indexes position() returns.
    void SetUp() override {
        reset_app_state();
        forget_overlay_cache();
        INITIUP();
        headless_clear_log();
    }
    // The toolkit is closed before the state is reset, so no widget outlives the globals it was
    // built from.
    void TearDown() override {
        tk_close();
        reset_app_state();
    }

    // Position in the log of the first record matching kind (and attribute target), or -1.
    static long position(const std::string& kind, Widget target = 0, const std::string& value = "") {
        const auto& log = headless_log();
        // A linear scan that returns the earliest match; a target of 0 or an empty value matches
        // any record, so only the kind is required.
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].Kind == kind && (target == 0 || log[i].Target == target) && (value.empty() || log[i].Value == value))
                return static_cast<long>(i);
        return -1;
    }
};

TEST_F(Pass, StepsRunInTheirOrderAndTheCallbacksComeLast) {
    // An event waiting for the toolkit is delivered at step 19, after everything the pass drew.
    int32_t seen_at_event = -1;
    headless_post([&] {
        // The callback runs when the event is delivered, so this records the pending command as it
        // stands at that moment.
        seen_at_event = Pending_Command;
        headless_click("Kruskal_act");
    });
    // Set here so the pass can be checked for clearing it.
    Infos_Dirty = 1;
    const double start = clock_seconds();
    run_pass();
    const double elapsed = clock_seconds() - start;

    const long make_current = position("make_current", Canvas);
    const long keep_tree = position("attribute", tk_find("KTree_act"), "NO");
    const long keep_closure = position("attribute", tk_find("KClosure_act"), "NO");
    const long swap = position("swap", Canvas);
    const long step = position("loop_step");
    // The first record after the cleared log must be the canvas made current.
    EXPECT_EQ(make_current, 0);
    EXPECT_LT(make_current, keep_tree);
    EXPECT_LT(keep_tree, keep_closure);
    EXPECT_LT(keep_closure, swap);
    EXPECT_LT(swap, step);
    // "loop_step" must be the very last record, so the event delivery adds no drawing after it.
    EXPECT_EQ(step, static_cast<long>(headless_log().size()) - 1);
    EXPECT_EQ(seen_at_event, CMD_NONE);
    EXPECT_EQ(Infos_Dirty, 0);
    // PASS_SLEEP_MS / 1000.0 converts milliseconds to the seconds that clock_seconds gives; the
    // 0.95 factor allows a sleep that ends slightly early.
    EXPECT_GE(elapsed, PASS_SLEEP_MS / 1000.0 * 0.95);  // the rest closes the pass
    // The command clicked during step 19 waits for the next pass.
    EXPECT_EQ(Pending_Command, CMD_TOGGLE_KRUSKAL);
}

TEST_F(Pass, KeepAdoptsTheShownTreeAndHidesItNextPass) {
    auto tree = build_graph(3, {{1, 2}, {2, 3}});
    // The tree shown has 2 arcs and the work graph has 3, so an arc count of 2 afterwards shows
    // the tree was adopted.
    Tree_Graph = *tree;
    auto work = build_graph(3, {{1, 2}, {2, 3}, {1, 3}});
    Work_Graph = *work;
    Kruskal_Shown = 1;
    // Kruskal_Shown is 1, so the keep has an overlay to adopt.
    Pending_Command = CMD_KEEP_KRUSKAL;
    run_pass();
    EXPECT_EQ(Work_Graph.Nb_Arcs, 2);
    EXPECT_EQ(Pending_Command, CMD_TOGGLE_KRUSKAL);
    EXPECT_EQ(File_Unsaved, 1);
    EXPECT_EQ(Graph_Changed, 0);  // a command is pending: no refresh is queued behind it
    // After the keep, the covering-tree item stays active while the closure item does not.
    EXPECT_EQ(tk_get_attribute(tk_find("KTree_act"), "ACTIVE"), "YES");
    EXPECT_EQ(tk_get_attribute(tk_find("KClosure_act"), "ACTIVE"), "NO");
}

TEST_F(Pass, KeepWhileTheOverlayIsHiddenStaysPending) {
    // Closure_Shown is still 0 from the reset, so the keep has nothing to adopt: the graph is left
    // alone and the command waits.
    Pending_Command = CMD_KEEP_CLOSURE;
    auto work = build_graph(2, {{1, 2}});
    Work_Graph = *work;
    run_pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
    EXPECT_EQ(Pending_Command, CMD_KEEP_CLOSURE);
}

TEST_F(Pass, AutomaticRefreshFollowsAChangeOnlyWhenNothingIsPending) {
    struct Case {
        int32_t changed;
        int32_t pending;
        int32_t auto_refresh;
        int32_t expected;
    };
    // Only the first row queues a refresh. A pending save is not replaced, auto refresh off queues
    // nothing, and no change queues nothing. Graph_Changed is cleared in every row.
    const Case cases[] = {
        {1, CMD_NONE, 1, CMD_GET_FROM_GRAPH},
        {1, CMD_SAVE, 1, CMD_SAVE},
        {1, CMD_NONE, 0, CMD_NONE},
        {0, CMD_NONE, 1, CMD_NONE},
    };
    for (const Case& c : cases) {
        Graph_Changed = c.changed;
        Pending_Command = c.pending;
        Edit_Auto_Refresh = c.auto_refresh;
        // Only the refresh step is called, not a whole pass, so nothing else can alter
        // Pending_Command.
        automatic_refresh_step();
        EXPECT_EQ(Pending_Command, c.expected);
        EXPECT_EQ(Graph_Changed, 0);
    }
}

TEST_F(Pass, MissingPathIsReportedOnceAndSwitchesTheOverlayOff) {
    struct Case {
        int32_t from;
        int32_t to;
        const char* text;
    };
    // Ends outside the graph (or outside every slot) have no path, and never index the vertex table.
    const Case cases[] = {
        {1, 3, "No path found between vertex 1 and vertex 3"},
        {0, 2, "No path found between vertex 0 and vertex 2"},
        {2, 151, "No path found between vertex 2 and vertex 151"},
        {-5, 2000000, "No path found between vertex -5 and vertex 2000000"},
    };
    for (const Case& c : cases) {
        // The graph is rebuilt for each case so that every case starts from the same graph.
        auto work = build_graph(3, {{1, 2}}, 0, 1);  // vertex 3 is unreachable
        Work_Graph = *work;
        Floyd_Shown = 1;
        Floyd_From = c.from;
        Floyd_To = c.to;
        Pending_Command = CMD_NONE;
        headless_clear_log();
        run_pass();
        // A record's Name holds the message box's title and its Value holds the text.
        const long message = position("message");
        ASSERT_GE(message, 0) << c.text;
        EXPECT_EQ(headless_log()[static_cast<size_t>(message)].Name, "Floyd Algorithm");
        EXPECT_EQ(headless_log()[static_cast<size_t>(message)].Value, c.text);
        // The overlay is switched off by queuing its toggle, which runs in the next pass.
        EXPECT_EQ(Pending_Command, CMD_TOGGLE_FLOYD);
    }
}

// Passes that showed a frame, among the records since the log was cleared.
size_t frames_shown() {
    // Counts the "swap" records, one for each frame shown.
    size_t frames = 0;
    for (const HeadlessRecord& record : headless_log())
        if (record.Kind == "swap") ++frames;
    return frames;
}

TEST_F(Pass, TheCanvasIsDrawnOnceForEachChangeOfItsPictureAndNeverWhenIdle) {
    struct Case {
        const char* name;
        void (*change)();
    };
    // The cases run in order on one Work_Graph, and later ones rely on earlier ones. Vertex 4 is
    // added before the arc 2-4, and the player is run before its forward step.
    const Case cases[] = {
        {"a vertex moved", [] { Work_Graph.Vertices[2].X += 1; }},
        {"a vertex added",
         [] {
             // Filling slot 4 and raising Nb_Vertices to 4 makes the new vertex count as part of
             // the graph.
             Work_Graph.Vertices[4].X = Work_Graph.Vertices[4].Y = 200;
             Work_Graph.Vertices[4].ID = Work_Graph.Nb_Vertices = 4;
         }},
        {"an arc added", [] { ADDARCTOGRAPH(Work_Graph, 1, 3, 1); }},
        {"a weight", [] { Work_Graph.Arcs[1].Weight = 7; }},
        {"a value", [] { Work_Graph.Vertices[1].Value += 'v'; }},
        {"a flag", [] { Work_Graph.Oriented = 1; }},
        {"the covering tree shown", [] { Kruskal_Shown = 1; }},
        {"the closure shown", [] { Closure_Shown = 1; }},
        {"the path shown", [] { Floyd_From = 1; Floyd_To = 3; Floyd_Shown = 1; }},
        {"a vertex selected", [] { Selected_Vertex = 1; }},
        {"a group selected", [] { Selection_Count = 1; Selection[1] = 2; }},
        {"the pointer with a vertex selected (the guide line)", [] { Mouse_X += 5; }},
        {"a band started (the selection it empties gone already)",
         [] {
             // The selection is emptied first so that a press on empty canvas starts a band rather
             // than moving a vertex.
             Selected_Vertex = Selection_Count = 0;
             Mouse_X = Mouse_Y = 300;
             Mouse_Button = Mouse_Pressed = 1;
         }},
        {"the band swept", [] { Mouse_X = 320; }},
        {"the canvas size", [] { Canvas_Width = 700; }},
        {"the radius", [] { Vertex_Radius = 12; }},
        {"identifiers hidden", [] { Show_Vertex_ID = 0; }},
        {"values shown", [] { Show_Vertices_Value = 1.0f; }},
        {"the degree-relative squares", [] { Degree_Relative_Radius = 1; }},
        {"the font rebuilt", [] { Font_Base += 256; }},
        {"the window system lost the picture", [] { headless_canvas_expose(Canvas); }},
        {"zoomed with Control and the wheel",
         [] { headless_canvas_wheel(Canvas, 1, 300, 200, tk_mouse_status(false, true, false, false, false)); }},
        {"scrolled with the wheel",
         [] { headless_canvas_wheel(Canvas, -1, 300, 200, tk_mouse_status(false, false, false, false, false)); }},
        {"scrolled sideways with Shift and the wheel",
         [] { headless_canvas_wheel(Canvas, 2, 300, 200, tk_mouse_status(true, false, false, false, false)); }},
        {"zoomed from the View menu", [] { headless_click("ZoomOut_act"); }},
        {"a run of the player",
         [] {
             tk_set_attribute(tk_find("PlayerFrom_act"), "VALUE", "1");
             headless_click("PlayerRun_act");
         }},
        {"the player's step forward", [] { headless_click("PlayerForward_act"); }},
        {"a step chosen in the player's log", [] { headless_select(tk_find("PlayerLog_act"), 1); }},
        {"the run ended by a change of the graph", [] { ADDARCTOGRAPH(Work_Graph, 2, 4, 1); }},
    };
    auto graph = build_graph(3, {{1, 2}, {2, 3}});
    Work_Graph = *graph;
    // With auto refresh off, a graph change queues no refresh command that could draw an extra
    // frame in a later pass.
    Edit_Auto_Refresh = 0;
    // Draws the first picture, so the first case starts from a canvas that has already been shown.
    run_pass_steps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_pass_steps();  // whatever the last case left for the pass to act on
        headless_clear_log();
        run_pass_steps();
        // The log was just cleared, so any swap here would be a frame drawn with nothing changed.
        EXPECT_EQ(frames_shown(), 0u) << "idle";
        c.change();
        run_pass_steps();
        EXPECT_EQ(frames_shown(), 1u);
        run_pass_steps();
        EXPECT_EQ(frames_shown(), 1u) << "drawn again with nothing changed";
    }
}

TEST_F(Pass, ThePointerOverAnIdleCanvasDrawsNothing) {
    run_pass_steps();
    headless_clear_log();
    // With nothing selected and no button held, the motions change neither the guide line nor the
    // band.
    for (int32_t x = 10; x < 100; x += 10) {
        headless_canvas_motion(Canvas, x, 50, "     ");
        run_pass_steps();
    }
    EXPECT_EQ(frames_shown(), 0u);
}

TEST_F(Pass, ThePointerOfThisPassBecomesThePreviousOne) {
    // The editor keeps x - 2, y + 2, so the toolkit's (52, 38) becomes (50, 40).
    headless_canvas_motion(Canvas, 52, 38, "     ");
    run_pass();
    EXPECT_EQ(Prev_Mouse_X, 50);
    EXPECT_EQ(Prev_Mouse_Y, 40);
}

TEST_F(Pass, ClosingTheMainWindowEndsTheProgramInTheNextPass) {
    // EXPECT_EXIT runs the block in a child process, and the test requires the child to exit with
    // status 0.
    EXPECT_EXIT(
        {
            headless_post([] { headless_close_box(Main_Dialog); });
            run_pass();  // the close request arrives at the end of this pass
            run_pass();  // and is carried out here
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
