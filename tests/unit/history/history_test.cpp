#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphlib/delete.h"
#include "graphlib/floyd.h"
#include "history/history.h"
#include "support/clean_graph.h"
#include "support/graph_builder.h"

namespace {

struct Edit {
    const char* name;
    std::function<void(Graph&)> apply;
};

// Each edit starts from the graph the one before it left.
const Edit EDITS[] = {
    {"vertex added",
     [](Graph& g) {
         g.Nb_Vertices += 1;
         g.Vertices[g.Nb_Vertices] = Vertex{300, 200, g.Nb_Vertices, "new", {}};
     }},
    {"arcs added", [](Graph& g) { ADDARCTOGRAPH(g, 5, 1, 1); ADDARCTOGRAPH(g, 4, 4, 1); }},
    {"positions moved", [](Graph& g) { g.Vertices[1].X += 15; g.Vertices[3].Y -= 40; }},
    {"weight changed", [](Graph& g) { g.Arcs[1].Weight = 9; }},
    {"flags switched", [](Graph& g) { g.Oriented = 1; g.Weighted = 7; }},
    {"value changed", [](Graph& g) { g.Vertices[2].Value = "renamed"; }},
    {"vertex deleted", [](Graph& g) { const int32_t slot = 2; DELETE_VERTICES(g, &slot, 1); }},
    {"arc deleted", [](Graph& g) { DELETE_ARC(g, 1); }},
};
constexpr size_t EDIT_COUNT = std::size(EDITS);

std::unique_ptr<Graph> start_graph() {
    auto graph = build_graph(4, {{1, 2}, {2, 3, 5}, {3, 1}}, 0, 1);
    graph->Vertices[1].Value = "first";
    graph->Vertices[4].Value = "last";
    return graph;
}

// A graph whose position is moved `step` pixels: a distinct state per step.
void move_first_vertex(Graph& graph, int32_t step) { graph.Vertices[1].X = 1000 + step; }

}  // namespace

TEST(History, EachEditUndoesAndRedoesToTheExactGraph) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    std::unique_ptr<Graph> states[EDIT_COUNT + 1];
    states[0] = clean_copy(*graph);
    for (size_t k = 0; k < EDIT_COUNT; ++k) {
        SCOPED_TRACE(EDITS[k].name);
        EDITS[k].apply(*graph);
        states[k + 1] = clean_copy(*graph);
        EXPECT_TRUE(HISTORY_RECORD(*graph));
        // Floyd tables and matrices of the edited graph must not leak into the restored one.
        CALC_FLOYD(*graph);
        ASSERT_TRUE(HISTORY_UNDO(*graph));
        expect_same_record(*graph, *states[k]);
        ASSERT_TRUE(HISTORY_REDO(*graph));
        expect_same_record(*graph, *states[k + 1]);
    }
    // The whole way back and forth again.
    for (size_t k = EDIT_COUNT; k > 0; --k) {
        ASSERT_TRUE(HISTORY_UNDO(*graph));
        expect_same_record(*graph, *states[k - 1]);
    }
    EXPECT_FALSE(HISTORY_CAN_UNDO());
    EXPECT_FALSE(HISTORY_UNDO(*graph));
    expect_same_record(*graph, *states[0]);
    for (size_t k = 1; k <= EDIT_COUNT; ++k) {
        ASSERT_TRUE(HISTORY_REDO(*graph));
        expect_same_record(*graph, *states[k]);
    }
    EXPECT_FALSE(HISTORY_CAN_REDO());
    EXPECT_FALSE(HISTORY_REDO(*graph));
}

TEST(History, AnUnchangedGraphRecordsNothing) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    EXPECT_FALSE(HISTORY_RECORD(*graph));
    CALC_FLOYD(*graph);  // derived data is no change
    EXPECT_FALSE(HISTORY_RECORD(*graph));
    EXPECT_FALSE(HISTORY_CAN_UNDO());

    graph->Vertices[1].X += 5;  // a drag that came back where it started
    graph->Vertices[1].X -= 5;
    EXPECT_FALSE(HISTORY_RECORD(*graph));
    EXPECT_FALSE(HISTORY_CAN_UNDO());
}

TEST(History, ARefreshThatReplacedTypedTextIsAStepOfItsOwn) {
    // The graph stays the same; undo brings the text back and keeps the saved mark, redo goes on.
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    HISTORY_MARK_SAVED();
    EXPECT_TRUE(HISTORY_RECORD(*graph, "typed"));
    EXPECT_TRUE(HISTORY_AT_SAVED());
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(*HISTORY_TEXT_TO_RESTORE(), "typed");
    EXPECT_TRUE(HISTORY_AT_SAVED());
    EXPECT_EQ(graph->Vertices[1].X, 10);
    ASSERT_TRUE(HISTORY_REDO(*graph));
    EXPECT_TRUE(HISTORY_AT_SAVED());
}

TEST(History, ANewEditAfterUndoDropsTheRedoStates) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    move_first_vertex(*graph, 1);
    HISTORY_RECORD(*graph);
    move_first_vertex(*graph, 2);
    HISTORY_RECORD(*graph);
    HISTORY_UNDO(*graph);
    EXPECT_TRUE(HISTORY_CAN_REDO());
    move_first_vertex(*graph, 3);
    EXPECT_TRUE(HISTORY_RECORD(*graph));
    EXPECT_FALSE(HISTORY_CAN_REDO());
    EXPECT_FALSE(HISTORY_REDO(*graph));
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    EXPECT_EQ(graph->Vertices[1].X, 1001);
}

TEST(History, SavedMarkFollowsUndoAndRedo) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());  // a fresh history marks nothing: the caller knows what is saved
    HISTORY_MARK_SAVED();
    EXPECT_TRUE(HISTORY_AT_SAVED());

    move_first_vertex(*graph, 1);
    HISTORY_RECORD(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());
    HISTORY_UNDO(*graph);
    EXPECT_TRUE(HISTORY_AT_SAVED());
    HISTORY_REDO(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());

    // Saved in the middle: both neighbours count as unsaved.
    HISTORY_MARK_SAVED();
    move_first_vertex(*graph, 2);
    HISTORY_RECORD(*graph);
    HISTORY_UNDO(*graph);
    EXPECT_TRUE(HISTORY_AT_SAVED());
    HISTORY_UNDO(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());

    // The saved state dropped by a new edit: nothing is saved any more, even the same graph again.
    move_first_vertex(*graph, 3);
    HISTORY_RECORD(*graph);
    move_first_vertex(*graph, 1);
    HISTORY_RECORD(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());
    while (HISTORY_UNDO(*graph)) EXPECT_FALSE(HISTORY_AT_SAVED());

    HISTORY_MARK_SAVED();
    HISTORY_RESET(*graph);
    EXPECT_FALSE(HISTORY_AT_SAVED());
}

TEST(History, KeepsTheLastTwoHundredStepsOfTheLargestGraph) {
    auto graph = build_largest_graph();
    ASSERT_EQ(graph->Nb_Arcs, MAX_ARC);
    HISTORY_RESET(*graph);
    size_t largest = 0;
    for (int32_t step = 1; step <= HISTORY_STEPS + 50; ++step) {
        move_first_vertex(*graph, step);
        ASSERT_TRUE(HISTORY_RECORD(*graph));
        largest = std::max(largest, HISTORY_BYTES());
    }
    EXPECT_LE(largest, HISTORY_BYTE_LIMIT);
    // What the header promises at this size.
    EXPECT_LE(largest, size_t{1400} * 1024) << "history at 200 steps of the largest graph";

    int32_t undone = 0;
    while (HISTORY_UNDO(*graph)) ++undone;
    EXPECT_EQ(undone, HISTORY_STEPS);
    EXPECT_EQ(graph->Vertices[1].X, 1000 + 50);  // steps 50 to 250 are left: the oldest went first
}

TEST(History, HugeTextsStillKeepMemoryBounded) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    const std::string text(300 * 1024, 'x');
    for (int32_t step = 1; step <= 40; ++step) {
        move_first_vertex(*graph, step);
        ASSERT_TRUE(HISTORY_RECORD(*graph, text));
        ASSERT_LE(HISTORY_BYTES(), HISTORY_BYTE_LIMIT);
    }
    int32_t undone = 0;
    while (HISTORY_UNDO(*graph)) ++undone;
    EXPECT_GT(undone, 0);
    EXPECT_LT(undone, 40);
}

TEST(History, ATextBeyondTheBudgetIsLeftOutAndTheOtherStepsStay) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    for (int32_t step = 1; step <= 5; ++step) {
        move_first_vertex(*graph, step);
        HISTORY_RECORD(*graph, "typed " + std::to_string(step));
    }
    const std::string huge(HISTORY_BYTE_LIMIT, 'x');
    // An edit that replaced it: the step is recorded, without the text.
    move_first_vertex(*graph, 6);
    EXPECT_TRUE(HISTORY_RECORD(*graph, huge));
    EXPECT_LE(HISTORY_BYTES(), HISTORY_BYTE_LIMIT);
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    EXPECT_EQ(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(graph->Vertices[1].X, 1005);
    ASSERT_TRUE(HISTORY_REDO(*graph));
    // A refresh alone that replaced it: nothing is left to record.
    EXPECT_FALSE(HISTORY_RECORD(*graph, huge));
    // Every earlier step is still there, with its text.
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    for (int32_t step = 5; step >= 1; --step) {
        ASSERT_TRUE(HISTORY_UNDO(*graph)) << step;
        ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
        EXPECT_EQ(*HISTORY_TEXT_TO_RESTORE(), "typed " + std::to_string(step));
    }
    EXPECT_FALSE(HISTORY_UNDO(*graph));

    // A text that fits once the oldest steps go: they go, the newest keep theirs.
    const std::string large(HISTORY_BYTE_LIMIT / 2, 'y');
    HISTORY_RESET(*graph);
    for (int32_t step = 1; step <= 3; ++step) {
        move_first_vertex(*graph, step);
        HISTORY_RECORD(*graph, large);
    }
    EXPECT_LE(HISTORY_BYTES(), HISTORY_BYTE_LIMIT);
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(HISTORY_TEXT_TO_RESTORE()->size(), large.size());
    EXPECT_EQ(graph->Vertices[1].X, 1002);
    EXPECT_FALSE(HISTORY_UNDO(*graph));
}

TEST(History, UndoOffersTheTextTheStepReplaced) {
    auto graph = start_graph();
    HISTORY_RESET(*graph);
    move_first_vertex(*graph, 1);
    HISTORY_RECORD(*graph, "1 typed\r\n#\r\n");
    move_first_vertex(*graph, 2);
    HISTORY_RECORD(*graph);
    move_first_vertex(*graph, 3);
    HISTORY_RECORD(*graph, "");  // an emptied view is a text too

    ASSERT_TRUE(HISTORY_UNDO(*graph));
    ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(*HISTORY_TEXT_TO_RESTORE(), "");
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    EXPECT_EQ(HISTORY_TEXT_TO_RESTORE(), nullptr);
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(*HISTORY_TEXT_TO_RESTORE(), "1 typed\r\n#\r\n");
    EXPECT_FALSE(HISTORY_UNDO(*graph));
    EXPECT_EQ(HISTORY_TEXT_TO_RESTORE(), nullptr);

    // Redo shows the graph, not the text; undoing the same step again offers the text again.
    ASSERT_TRUE(HISTORY_REDO(*graph));
    EXPECT_EQ(HISTORY_TEXT_TO_RESTORE(), nullptr);
    ASSERT_TRUE(HISTORY_UNDO(*graph));
    ASSERT_NE(HISTORY_TEXT_TO_RESTORE(), nullptr);
    EXPECT_EQ(*HISTORY_TEXT_TO_RESTORE(), "1 typed\r\n#\r\n");
}
