// Undo, redo and Delete through the editor: each kind of edit made as the user makes it (canvas
// events, buttons, keys, whole passes), then undone and redone.
#include <memory>

#include "app/pass.h"
#include "commands_fixture.h"
#include "graphlib/tgf_file.h"
#include "history/history.h"
#include "toolkit/toolkit.h"
#include "ui/edit_commands.h"
#include "ui/overlays.h"

namespace {

constexpr const char* NO_BUTTON = "     ";
constexpr const char* LEFT_HELD = "  1  ";
constexpr const char* RIGHT_HELD = "    3";

// The canvas as the user works it; positions are the toolkit's (the editor keeps x - 2, y + 2).
void press(char button, int32_t x, int32_t y) { headless_canvas_button(Canvas, button, 1, x, y, NO_BUTTON); }
void release(char button, int32_t x, int32_t y) { headless_canvas_button(Canvas, button, 0, x, y, NO_BUTTON); }
void move(int32_t x, int32_t y, const char* status) { headless_canvas_motion(Canvas, x, y, status); }

// Passes until the editor has acted on everything (the text view's refresh included).
void settle() {
    for (int32_t i = 0; i < 4; ++i) run_pass_steps();
}

// A left click on the vertex at the pointer, the pointer then moved off it with no button: selected.
void select_at(int32_t x, int32_t y) {
    press('1', x, y);
    run_pass_steps();
    release('1', x, y);
    run_pass_steps();
    move(600, 450, NO_BUTTON);
    settle();
}

// A left drag from (x1, y1) to (x2, y2), released, the pointer then moved off with no button: a band
// on empty canvas, a drag from a vertex.
void left_drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    press('1', x1, y1);
    run_pass_steps();
    move(x2, y2, LEFT_HELD);
    run_pass_steps();
    release('1', x2, y2);
    run_pass_steps();
    move(600, 450, NO_BUTTON);
    settle();
}

// Vertices 1..4 at (102, 98), (202, 98), (202, 198), (102, 198): the pointer at (x + 2, y - 2) is on them.
std::unique_ptr<Graph> square_graph() {
    auto graph = build_graph(4, {{1, 2}, {2, 3}, {3, 4, 9}, {1, 3}});
    const int32_t places[5][2] = {{0, 0}, {102, 98}, {202, 98}, {202, 198}, {102, 198}};
    for (int32_t i = 1; i <= 4; ++i) {
        graph->Vertices[i].X = places[i][0];
        graph->Vertices[i].Y = places[i][1];
        graph->Vertices[i].Value = std::string(1, static_cast<char>('a' + i - 1));
    }
    graph->Weighted = 0;
    return graph;
}

// The graph as the file and the user see it: counts, flags, vertices and arcs.
std::string described(const Graph& graph) {
    std::string text = tgf_text(graph) + "flags " + std::to_string(graph.Oriented) + " " + std::to_string(graph.Weighted);
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        text += " (" + std::to_string(graph.Vertices[i].X) + "," + std::to_string(graph.Vertices[i].Y) + ")";
    return text;
}

class Undo : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        start_with_square();
    }
    // The square, as a load leaves it: saved, a fresh history, the text view showing it; the editor
    // otherwise as it starts.
    static void start_with_square() {
        tk_close();
        reset_app_state();
        forget_overlay_cache();
        INITIUP();
        headless_set_pointer(false);
        use_graph(*square_graph());
        start_history(true);
        File_Unsaved = 0;
        Graph_Changed = 1;
        settle();
    }
    static void click(const char* action) {
        headless_click(action);
        settle();
    }
};

TEST_F(Undo, EachEditIsOneStepThatUndoAndRedoRestoreExactly) {
    struct Edit {
        const char* name;
        void (*make)();
    };
    const Edit edits[] = {
        {"a vertex created", [] {
             press('2', 400, 300);
             run_pass_steps();
             release('2', 400, 300);
             move(600, 450, NO_BUTTON);
             settle();
         }},
        {"the arcs of one right sweep", [] {
             select_at(104, 196);  // vertex 4
             press('3', 104, 96);  // over vertex 1, then across vertex 2, the button held
             run_pass_steps();
             move(154, 96, RIGHT_HELD);
             run_pass_steps();
             move(204, 96, RIGHT_HELD);
             run_pass_steps();
             release('3', 204, 96);
             move(600, 450, NO_BUTTON);
             settle();
         }},
        {"a vertex dragged over many passes", [] {
             press('1', 104, 96);
             run_pass_steps();
             for (int32_t step = 1; step <= 12; ++step) {
                 move(104 + 10 * step, 96 + 5 * step, LEFT_HELD);
                 run_pass_steps();
             }
             release('1', 224, 156);
             move(600, 450, NO_BUTTON);
             settle();
         }},
        {"a banded group dragged", [] {
             left_drag(60, 60, 260, 130);  // a band around vertices 1 and 2
             left_drag(104, 96, 134, 126);
         }},
        {"Update Graph", [] {
             tk_set_attribute(Text_View, "VALUE", "1 x\n2\n#\n1 2 5;");
             click("UpdateGraph_act");
         }},
        {"Keep of the covering tree", [] {
             click("Kruskal_act");
             click("KTree_act");
         }},
        {"Keep of the closure", [] {
             click("TransitiveClosure_act");
             click("KClosure_act");
         }},
        {"the Weighted button", [] { click("Weighted_act"); }},
        {"the F5 key", [] {
             headless_set_key_held(KEY_F5, true);
             run_pass_steps();
             headless_set_key_held(KEY_F5, false);
             settle();
         }},
        {"the path shown on an unweighted graph", [] {
             tk_set_attribute(tk_find("V1_act"), "VALUE", "1");
             tk_set_attribute(tk_find("V2_act"), "VALUE", "3");
             click("Display_act");
         }},
        {"a selected vertex deleted", [] {
             select_at(204, 96);  // vertex 2
             click("Delete_act");
         }},
        {"a banded group deleted", [] {
             left_drag(60, 60, 260, 130);  // vertices 1 and 2
             click("Delete_act");
         }},
        {"the arc under the pointer deleted", [] {
             headless_set_pointer(true, 154, 196);  // arc 3-4, nothing selected
             click("Delete_act");
         }},
        {"Arrange", [] { click("ArrangeCircle_act"); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        start_with_square();
        const std::string before = described(Work_Graph);
        edit.make();
        const std::string after = described(Work_Graph);
        ASSERT_NE(after, before) << "the edit changed nothing";
        // Unsaved the moment the edit is done, whatever made it.
        EXPECT_EQ(File_Unsaved, 1);
        EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane *");
        EXPECT_EQ(attribute("Undo_act", "ACTIVE"), "YES");
        EXPECT_EQ(attribute("Redo_act", "ACTIVE"), "NO");

        click("Undo_act");
        EXPECT_EQ(described(Work_Graph), before);
        EXPECT_EQ(File_Unsaved, 0);  // back at what the file holds
        EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane");
        EXPECT_EQ(attribute("Undo_act", "ACTIVE"), "NO");  // one step, however many passes it took
        EXPECT_EQ(attribute("Redo_act", "ACTIVE"), "YES");

        click("Redo_act");
        EXPECT_EQ(described(Work_Graph), after);
        EXPECT_EQ(File_Unsaved, 1);
        EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane *");
        EXPECT_EQ(attribute("Redo_act", "ACTIVE"), "NO");
    }
}

TEST_F(Undo, TheSavedMarkStaysWithTheStateTheFileHolds) {
    // Saved partway through the history: the state saved reads as saved, its neighbours as unsaved.
    click("Weighted_act");
    headless_answer_file_dialogs({chosen(file("square.tgf"))});
    click("Save_act");
    ASSERT_EQ(File_Unsaved, 0);
    click("Oriented_act");
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane - square.tgf *");
    struct Move {
        const char* action;
        int32_t unsaved;
    };
    const Move moves[] = {{"Undo_act", 0}, {"Undo_act", 1}, {"Redo_act", 0}, {"Redo_act", 1}, {"Undo_act", 0}};
    for (const Move& m : moves) {
        click(m.action);
        EXPECT_EQ(File_Unsaved, m.unsaved) << m.action;
        EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), m.unsaved ? "Orvane - square.tgf *" : "Orvane - square.tgf");
    }
}

TEST_F(Undo, AnImportedGraphStaysUnsavedThroughUndo) {
    // No file holds it: back at the imported state is still not saved.
    headless_answer_file_dialogs({chosen(write("pair.dot", "graph { a -- b }"))});
    click("Import_act");
    ASSERT_EQ(Work_Graph.Nb_Vertices, 2);
    ASSERT_EQ(File_Unsaved, 1);
    click("Oriented_act");
    click("Undo_act");
    EXPECT_EQ(Work_Graph.Oriented, 0);
    EXPECT_EQ(File_Unsaved, 1);
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane *");
    click("Redo_act");
    EXPECT_EQ(File_Unsaved, 1);
}

TEST_F(Undo, ANewEditAfterAnUndoDropsTheRedoAndLoadStartsAfresh) {
    click("Weighted_act");
    click("Oriented_act");
    click("Undo_act");
    EXPECT_EQ(Work_Graph.Weighted, 1);
    EXPECT_EQ(Work_Graph.Oriented, 0);
    click("Oriented_act");
    EXPECT_EQ(attribute("Redo_act", "ACTIVE"), "NO");

    headless_answer_questions({2});
    headless_answer_file_dialogs({chosen(saved("House.tgf"))});
    click("Load_act");
    EXPECT_EQ(Work_Graph.Nb_Vertices, 5);
    EXPECT_EQ(attribute("Undo_act", "ACTIVE"), "NO");
    EXPECT_EQ(File_Unsaved, 0);
}

TEST_F(Undo, UndoBringsBackTypedTextARefreshReplaced) {
    // Text typed and not applied, then a vertex made on the canvas: the refresh replaces the text.
    tk_set_attribute(Text_View, "VALUE", "1 typed but not applied");
    settle();
    EXPECT_EQ(attribute("UpdateGraph_act", "TITLE"), "Update Graph *");
    press('2', 400, 300);
    run_pass_steps();
    release('2', 400, 300);
    move(600, 450, NO_BUTTON);
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 5);
    EXPECT_NE(view_text().find("5"), std::string::npos);
    EXPECT_EQ(attribute("UpdateGraph_act", "TITLE"), "Update Graph");

    click("Undo_act");
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    EXPECT_EQ(view_text(), "1 typed but not applied");
    EXPECT_EQ(attribute("UpdateGraph_act", "TITLE"), "Update Graph *");

    // A refresh alone (the tree shown rewrites the view) is a step of its own.
    click("Redo_act");
    tk_set_attribute(Text_View, "VALUE", "typed again");
    click("Kruskal_act");
    EXPECT_NE(view_text(), "typed again");
    click("Undo_act");
    EXPECT_EQ(view_text(), "typed again");
    EXPECT_EQ(Work_Graph.Nb_Vertices, 5);
}

TEST_F(Undo, DeleteRemovesTheSelectionOrTheArcUnderThePointerAndRenumbers) {
    struct Case {
        const char* name;
        void (*select)();
        const char* text;
    };
    const Case cases[] = {
        {"a middle vertex", [] { select_at(204, 96); }, "1 a\r\n2 c\r\n3 d\r\n#\r\n2 3 9;\r\n1 2 1;\r\n"},
        {"the first vertex", [] { select_at(104, 96); }, "1 b\r\n2 c\r\n3 d\r\n#\r\n1 2 1;\r\n2 3 9;\r\n1 1 1;\r\n"},
        {"the last vertex", [] { select_at(104, 196); },
         "1 a\r\n2 b\r\n3 c\r\n#\r\n1 2 1;\r\n2 3 1;\r\n1 3 1;\r\n2 2 1;\r\n"},
        {"a banded group", [] { left_drag(60, 60, 260, 130); },  // vertices 1 and 2
         "1 c\r\n2 d\r\n#\r\n1 2 9;\r\n"},
        {"the arc under the pointer (3-4, nothing selected)", [] { headless_set_pointer(true, 154, 196); },
         "1 a\r\n2 b\r\n3 c\r\n4 d\r\n#\r\n1 2 1;\r\n2 3 1;\r\n1 3 1;\r\n2 2 1;\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_square();
        ADDARCTOGRAPH(Work_Graph, 2, 2, 1);  // vertex 2 has a loop
        settle();
        c.select();
        click("Delete_act");
        EXPECT_EQ(tgf_text(Work_Graph), c.text);
        EXPECT_EQ(Selected_Vertex, 0);
        EXPECT_EQ(Selection_Count, 0);
        click("Undo_act");
        EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
        EXPECT_EQ(Work_Graph.Nb_Arcs, 5);
    }
}

TEST_F(Undo, DeletingEveryVertexLeavesAnEmptyGraphAndHidesThePathQuietly) {
    tk_set_attribute(tk_find("V1_act"), "VALUE", "1");
    tk_set_attribute(tk_find("V2_act"), "VALUE", "3");
    click("Display_act");
    ASSERT_EQ(Floyd_Shown, 1);
    // Vertex 4 goes first: the path from 1 to 3 is kept, its ends where they were.
    select_at(104, 196);
    click("Delete_act");
    EXPECT_EQ(Floyd_Shown, 1);
    headless_clear_log();
    for (int32_t left = 3; left > 0; --left) {
        select_at(Work_Graph.Vertices[1].X + 2, Work_Graph.Vertices[1].Y - 2);
        click("Delete_act");
    }
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 0);
    EXPECT_EQ(Floyd_Shown, 0);
    EXPECT_TRUE(records("message").empty());
}

}  // namespace
