// The player in the Algorithms window, through its controls and whole passes: a run and its steps
// shown in the section's labels and log, the keys, play at its speed, what ends a run.
#include <string>

#include "app/pass.h"
#include "platform/system.h"
#include "support/graph_builder.h"
#include "switches_fixture.h"
#include "ui/player.h"

namespace {

// Every Player test starts from the same six-vertex graph on the fixture's fresh windows.
class Player : public Switches {
protected:
    void SetUp() override {
        Switches::SetUp();
        Edit_Auto_Refresh = 0;
        // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone: the breadth-first search from 1 takes 7 steps.
        auto graph = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
        Work_Graph = *graph;
    }

    // Scans the items 1 to 99 of the algorithm drop-down for an exact title and selects the first
    // match. With no match, FAIL() ends only this helper, and the calling test goes on.
    static void choose(const char* title) {
        Widget choice = tk_find("PlayerAlgorithm_act");
        for (int32_t item = 1; item < 100; ++item)
            if (tk_get_attribute(choice, std::to_string(item)) == title) {
                headless_select(choice, item);
                return;
            }
        FAIL() << "no algorithm " << title;
    }
    // Picks the algorithm, fills both vertex fields (To stays empty unless given), clicks Run,
    // then calls run_pass before the labels are read.
    static void run(const char* title, const char* from, const char* to = "") {
        choose(title);
        tk_set_attribute(tk_find("PlayerFrom_act"), "VALUE", from);
        tk_set_attribute(tk_find("PlayerTo_act"), "VALUE", to);
        headless_click("PlayerRun_act");
        run_pass();
    }
    // A label's text, and also the caption of the Play button, is read from its TITLE.
    static std::string shown(const char* control) { return attribute(control, "TITLE"); }
};

TEST_F(Player, ARunIsShownStepByStep) {
    run("Breadth-first search", "1");
    EXPECT_EQ(shown("PlayerPosition"), "Step 1 of 7");
    EXPECT_EQ(shown("PlayerSentence"), "Start at 1, at depth 0: it waits first in the queue");
    EXPECT_EQ(shown("PlayerResult"), "From 1 the search reaches 5 of 6 vertices; not reached: 6");
    // Log item n holds step n, so item 7 is the final result and item 8 is empty. The log's VALUE
    // is the selected line, which follows the current step; Back is inactive at step 1.
    EXPECT_EQ(attribute("PlayerLog_act", "2"), "2. Visit 1 at depth 0: discovers 2 and 3");
    EXPECT_EQ(attribute("PlayerLog_act", "7"), "7. From 1 the search reaches 5 of 6 vertices; not reached: 6");
    EXPECT_EQ(attribute("PlayerLog_act", "8"), "");
    EXPECT_EQ(attribute("PlayerLog_act", "VALUE"), "1");
    EXPECT_EQ(attribute("PlayerBack_act", "ACTIVE"), "NO");

    for (int i = 0; i < 3; ++i) headless_click("PlayerForward_act");
    EXPECT_EQ(shown("PlayerPosition"), "Step 4 of 7");
    EXPECT_EQ(shown("PlayerSentence"), "Visit 3 at depth 1: nothing new");
    EXPECT_EQ(attribute("PlayerLog_act", "VALUE"), "4");
    headless_click("PlayerBack_act");
    EXPECT_EQ(shown("PlayerPosition"), "Step 3 of 7");
    // At the last step both Forward and Play are inactive.
    headless_click("PlayerLast_act");
    EXPECT_EQ(shown("PlayerPosition"), "Step 7 of 7");
    EXPECT_EQ(attribute("PlayerForward_act", "ACTIVE"), "NO");
    EXPECT_EQ(attribute("PlayerPlay_act", "ACTIVE"), "NO");
    headless_click("PlayerFirst_act");
    EXPECT_EQ(shown("PlayerPosition"), "Step 1 of 7");
    headless_select(tk_find("PlayerLog_act"), 5);  // a line of the log goes to its step
    EXPECT_EQ(shown("PlayerSentence"), "Visit 4 at depth 2: discovers 5");
}

TEST_F(Player, KeysInsideTheSectionMoveThroughTheRun) {
    run("Breadth-first search", "1");
    // The keys are sent to the section's frame, not to any one control.
    const Widget section = tk_get_handle("PlayerFrame");
    struct Case {
        int32_t key;
        const char* position;
    } cases[] = {{TK_KEY_RIGHT, "Step 2 of 7"}, {TK_KEY_RIGHT, "Step 3 of 7"}, {TK_KEY_LEFT, "Step 2 of 7"},
                 {TK_KEY_END, "Step 7 of 7"},   {TK_KEY_RIGHT, "Step 7 of 7"}, {TK_KEY_HOME, "Step 1 of 7"},
                 {TK_KEY_LEFT, "Step 1 of 7"}};
    // Right at step 7 stays at 7, and Left at step 1 stays at 1: moves stop at either end instead
    // of wrapping.
    for (const Case& c : cases) {
        headless_frame_key(section, c.key);
        EXPECT_EQ(shown("PlayerPosition"), c.position) << c.key;
    }
    // Space toggles play, which shows as the Play button's caption switching to Pause and back.
    headless_frame_key(section, ' ');
    EXPECT_EQ(shown("PlayerPlay_act"), "Pause");
    headless_frame_key(section, ' ');
    EXPECT_EQ(shown("PlayerPlay_act"), "Play");
}

TEST_F(Player, PlayMovesOneStepEachIntervalAndStopsAtTheEnd) {
    run("Breadth-first search", "1");
    headless_select(tk_find("PlayerSpeed_act"), 4);  // 10 steps a second
    headless_click("PlayerPlay_act");
    // player_step_at takes the time as an argument, so the test drives play without waiting in
    // real time.
    const double start = clock_seconds();
    player_step_at(start + 0.05);
    EXPECT_EQ(shown("PlayerPosition"), "Step 1 of 7");  // not yet time
    for (int step = 2; step <= 7; ++step) {
        // At 10 steps a second the interval is 0.1 s. Step n is checked at 0.11*(n-1)+0.01 s, a
        // little after it falls due: step 2 at 0.12 s, step 7 at 0.67 s. The check at 0.05 s comes
        // before the first interval ends.
        player_step_at(start + 0.11 * (step - 1) + 0.01);
        EXPECT_EQ(shown("PlayerPosition"), "Step " + std::to_string(step) + " of 7");
    }
    EXPECT_EQ(shown("PlayerPlay_act"), "Play");  // the last step ends the play
    // Long after the end the position stays at 7, because play has stopped.
    player_step_at(start + 5.0);
    EXPECT_EQ(shown("PlayerPosition"), "Step 7 of 7");
}

TEST_F(Player, WhatARunRefusesIsSaidAndNothingIsDrawn) {
    run("Breadth-first search", "");
    EXPECT_EQ(shown("PlayerSentence"), "Breadth-first search needs a start vertex");
    // A picture key of 0 means nothing is drawn for the run.
    EXPECT_EQ(player_picture_key(), 0u);
    run("Breadth-first search", "9");
    EXPECT_EQ(shown("PlayerSentence"), "The graph has no vertex 9");
    // A refused run leaves the position label and the log empty.
    EXPECT_EQ(shown("PlayerPosition"), "");
    EXPECT_EQ(attribute("PlayerLog_act", "1"), "");
}

// Moving and renaming a vertex keep the same picture key, but a new arc weight ends the run and
// clears its labels and log.
TEST_F(Player, AChangeOfTheGraphEndsTheRunAMoveDoesNot) {
    run("Breadth-first search", "1");
    const uint64_t key = player_picture_key();
    ASSERT_NE(key, 0u);
    Work_Graph.Vertices[2].X += 30;  // the marks follow the vertex
    Work_Graph.Vertices[2].Value = "renamed";
    run_pass();
    EXPECT_EQ(player_picture_key(), key);
    Work_Graph.Arcs[1].Weight = 5;
    run_pass();
    EXPECT_EQ(player_picture_key(), 0u);
    EXPECT_EQ(shown("PlayerSentence"), "The graph changed: the run has ended. Run it again on the graph as it is now.");
    EXPECT_EQ(shown("PlayerPosition"), "");
    EXPECT_EQ(attribute("PlayerLog_act", "1"), "");
}

TEST_F(Player, TheSelectedVertexFillsTheStartAndTheFieldsFollowTheAlgorithm) {
    Selected_Vertex = 4;
    // run_pass copies the selected vertex 4 into the From field.
    run_pass();
    EXPECT_EQ(attribute("PlayerFrom_act", "VALUE"), "4");
    // Kruskal makes both vertex fields inactive, and Dijkstra makes them active again.
    choose("Kruskal");
    EXPECT_EQ(attribute("PlayerFrom_act", "ACTIVE"), "NO");
    EXPECT_EQ(attribute("PlayerTo_act", "ACTIVE"), "NO");
    choose("Dijkstra");
    EXPECT_EQ(attribute("PlayerFrom_act", "ACTIVE"), "YES");
    EXPECT_EQ(attribute("PlayerTo_act", "ACTIVE"), "YES");
    // Kruskal takes no vertex: what the fields hold is not given to it.
    tk_set_attribute(tk_find("PlayerFrom_act"), "VALUE", "2");
    choose("Kruskal");
    headless_click("PlayerRun_act");
    EXPECT_NE(shown("PlayerSentence"), "Kruskal takes no start vertex");
}

}  // namespace
