// Direct editing through the editor on the headless toolkit: renaming and reweighing in place, the
// clipboard, the keyboard on the canvas, the arc under the pointer, and where the windows open.
#include <memory>

#include "app/pass.h"
#include "commands_fixture.h"
#include "graphlib/tgf_file.h"
#include "history/history.h"
#include "toolkit/toolkit.h"
#include "ui/canvas_entry.h"
#include "render/frame.h"
#include "ui/canvas_keys.h"
#include "ui/clipboard_commands.h"
#include "ui/edit_commands.h"
#include "ui/overlays.h"
#include "ui/window_places.h"

namespace {

// Five blanks: no button or modifier held in the status string these helpers pass.
constexpr const char* NO_BUTTON = "     ";
// The trailing D marks a press as the second of a double click; double_click uses it for its
// second press.
constexpr const char* TWICE = "     D";

// Positions are the toolkit's: the editor keeps x - 2, y + 2, so (x + 2, y - 2) is on a vertex at (x, y).
void press(char button, int32_t x, int32_t y, const char* status = NO_BUTTON) {
    headless_canvas_button(Canvas, button, 1, x, y, status);
}
void release(char button, int32_t x, int32_t y) { headless_canvas_button(Canvas, button, 0, x, y, NO_BUTTON); }
void move(int32_t x, int32_t y) { headless_canvas_motion(Canvas, x, y, NO_BUTTON); }
// A full keystroke: a press followed by its release.
void key(int32_t code) {
    headless_canvas_key(Canvas, code, 1);
    headless_canvas_key(Canvas, code, 0);
}

// Runs several passes so that queued events, the commands they set and the redraws that follow are
// all carried out.
void settle(int32_t passes = 4) {
    for (int32_t i = 0; i < passes; ++i) run_pass_steps();
}

// A double click of the left button, the pointer then moved off to empty canvas.
void double_click(int32_t x, int32_t y) {
    // A pass after each press and release makes the editor see four separate events, as a real
    // double click would give.
    press('1', x, y);
    run_pass_steps();
    release('1', x, y);
    run_pass_steps();
    press('1', x, y, TWICE);
    run_pass_steps();
    release('1', x, y);
    run_pass_steps();
}

// Vertices 1..4 at (102, 98), (202, 98), (202, 198), (102, 198), valued a..d; arcs 1-2, 2-3, 3-4 (weight
// 9), 1-3; not weighted.
std::unique_ptr<Graph> square_graph() {
    // Arcs without a weight get weight 1; the tests rely on arc 1 (1-2) having weight 1 and arc 3
    // (3-4) having weight 9.
    auto graph = build_graph(4, {{1, 2}, {2, 3}, {3, 4, 9}, {1, 3}});
    // Row 0 is unused because vertex slots start at 1.
    const int32_t places[5][2] = {{0, 0}, {102, 98}, {202, 98}, {202, 198}, {102, 198}};
    for (int32_t i = 1; i <= 4; ++i) {
        graph->Vertices[i].X = places[i][0];
        graph->Vertices[i].Y = places[i][1];
        graph->Vertices[i].Value = std::string(1, static_cast<char>('a' + i - 1));
    }
    graph->Weighted = 0;  // the weight 9 is kept, not shown
    return graph;
}

class DirectEdit : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        start();
    }
    // The square, as a load leaves it: saved, a fresh history, the text view showing it; the editor
    // otherwise as it starts.
    static void start() {
        // Repeats the fixture's reset so that each case of a loop starts from the same loaded
        // square.
        tk_close();
        reset_app_state();
        INITIUP();
        forget_overlay_cache();
        headless_set_pointer(false);
        use_graph(*square_graph());
        start_history(true);
        File_Unsaved = 0;
        // Marks the graph changed so that the settling passes refresh the text view from the
        // square.
        Graph_Changed = 1;
        settle();
    }
    static std::string value(int32_t slot) { return Work_Graph.Vertices[slot].Value; }
    static std::vector<HeadlessRecord> messages() { return records("message"); }
};

// ---------------------------------------------------------------------------------------------
// Rename and reweigh in place

TEST_F(DirectEdit, RenameAndReweighAppliedRefusedOrCancelled) {
    enum class Answer { APPLY, LEAVE };
    struct Case {
        const char* name;
        bool arc;          // a double click on arc 1-2's middle, else on vertex 2
        const char* typed;
        Answer answer;
        const char* note;  // the entry's refusal, "" when none
        const char* value_after;
        int32_t weight_after;
        int32_t weighted_after;
    };
    // The limit counts bytes, not letters. Five two-byte é plus x is 11 bytes, one over the 10
    // that "0123456789" fills. Weights must be whole 32-bit numbers: 3000000000 is above
    // 2147483647, while spaces around 42 are accepted.
    const Case cases[] = {
        {"a new value", false, "Gare", Answer::APPLY, "", "Gare", 1, 0},
        {"a value of exactly 10 bytes", false, "0123456789", Answer::APPLY, "", "0123456789", 1, 0},
        {"an empty value", false, "", Answer::APPLY, "", "", 1, 0},
        {"a value one byte too long", false, "0123456789X", Answer::APPLY, ENTRY_TOO_LONG, "b", 1, 0},
        {"a value of five two-byte letters and one more", false, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x",
         Answer::APPLY, ENTRY_TOO_LONG, "b", 1, 0},
        {"a value left with Escape", false, "Gare", Answer::LEAVE, "", "b", 1, 0},
        {"a weight: the graph becomes weighted", true, " 42 ", Answer::APPLY, "", "b", 42, 1},
        {"a negative weight", true, "-7", Answer::APPLY, "", "b", -7, 1},
        {"a weight that is a word", true, "ten", Answer::APPLY, ENTRY_NOT_A_WEIGHT, "b", 1, 0},
        {"a weight with a fraction", true, "2.5", Answer::APPLY, ENTRY_NOT_A_WEIGHT, "b", 1, 0},
        {"a weight beyond 32 bits", true, "3000000000", Answer::APPLY, ENTRY_NOT_A_WEIGHT, "b", 1, 0},
        {"a weight left by a click elsewhere", true, "5", Answer::LEAVE, "", "b", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const std::string before = tgf_text(Work_Graph);
        // Arc 1-2 runs from (102, 98) to (202, 98), so its middle is (152, 98), clicked at (154,
        // 96). Vertex 2 at (202, 98) is clicked at (204, 96).
        if (c.arc) double_click(154, 96); else double_click(204, 96);
        ASSERT_TRUE(headless_entry_shown());
        // The entry opens holding the current text: arc 1's weight 1, or vertex 2's value "b".
        EXPECT_EQ(headless_entry_text(), c.arc ? "1" : "b");
        if (c.answer == Answer::APPLY) headless_entry_apply(c.typed); else headless_entry_leave();
        settle();
        EXPECT_EQ(headless_entry_note(), c.note);
        // A refused text keeps the entry open for another try; an applied or left one closes it.
        EXPECT_EQ(headless_entry_shown(), std::string(c.note) != "");
        EXPECT_EQ(value(2), c.value_after);
        EXPECT_EQ(Work_Graph.Arcs[1].Weight, c.weight_after);
        EXPECT_EQ(Work_Graph.Weighted, c.weighted_after);
        // Making the graph weighted counts as a change even when the file text does not differ.
        const bool changed = tgf_text(Work_Graph) != before || Work_Graph.Weighted != 0;
        // (A click on a vertex marks the graph unsaved, as it always has: only a change counts here.)
        if (changed) {
            EXPECT_EQ(File_Unsaved, 1);
        }
        // The text view follows, and the change is one step that Undo takes back whole.
        EXPECT_EQ(view_text().find(c.value_after) != std::string::npos, true);
        EXPECT_EQ(HISTORY_CAN_UNDO(), changed);
        if (changed) {
            headless_click("Undo_act");
            settle();
            EXPECT_EQ(tgf_text(Work_Graph), before);
            EXPECT_EQ(Work_Graph.Weighted, 0);
            EXPECT_FALSE(HISTORY_CAN_UNDO());
        }
    }
}

TEST_F(DirectEdit, F2RenamesTheSelectedVertexAndEntryOpensOverIt) {
    key(TK_KEY_F2);  // nothing selected: nothing opens
    settle();
    EXPECT_FALSE(headless_entry_shown());
    key('\t');
    settle();
    key(TK_KEY_F2);
    settle();
    ASSERT_TRUE(headless_entry_shown());
    EXPECT_EQ(headless_entry_text(), "a");
    EXPECT_EQ(headless_entry_x(), 102 - Vertex_Radius);
    EXPECT_EQ(headless_entry_y(), 98 - Vertex_Radius);
    headless_entry_apply("Nord");
    settle();
    EXPECT_EQ(value(1), "Nord");
    EXPECT_NE(view_text().find("1 Nord"), std::string::npos);
}

TEST_F(DirectEdit, ADoubleClickThatGoesOnIntoADragStaysADrag) {
    // Begins exactly as double_click does; the second press is then held and dragged instead of
    // released.
    press('1', 204, 96);
    run_pass_steps();
    release('1', 204, 96);
    run_pass_steps();
    press('1', 204, 96, TWICE);
    run_pass_steps();
    for (int32_t step = 1; step <= 6; ++step) {
        // The status "  1  " marks button 1 as held during the motion, so the editor treats the
        // motion as a drag.
        headless_canvas_motion(Canvas, 204 + 5 * step, 96 + 5 * step, "  1  ");
        run_pass_steps();
    }
    release('1', 234, 126);
    settle();
    EXPECT_FALSE(headless_entry_shown());
    // The release at (234, 126) puts vertex 2 at (232, 128) in the editor's coordinates, and no
    // entry opens.
    EXPECT_EQ(Work_Graph.Vertices[2].X, 232);
    EXPECT_EQ(Work_Graph.Vertices[2].Y, 128);
}

TEST_F(DirectEdit, DoubleClickOnEmptyCanvasOpensNothing) {
    // (400, 400) is far from every vertex and arc of the square.
    double_click(400, 400);
    EXPECT_FALSE(headless_entry_shown());
}

// ---------------------------------------------------------------------------------------------
// The clipboard

TEST_F(DirectEdit, CopyAndPasteOfAGroupAddsItRenumberedAsOneStep) {
    // SelectAll selects the four vertices, so the first Copy takes the whole graph.
    headless_click("SelectAll_act");
    settle();
    EXPECT_EQ(Selection_Count, 4);
    // Vertices 2 and 3 alone: a band around them.
    headless_click("Copy_act");  // all four first: the text is the file's own
    settle();
    EXPECT_EQ(headless_clipboard_text(), tgf_text(Work_Graph));
    // The band runs from (180, 60) to (230, 230), which is (178, 62) to (228, 232) in the editor.
    // It holds vertices 2 and 3 at x 202 but not 1 and 4 at x 102.
    press('1', 180, 60);
    run_pass_steps();
    headless_canvas_motion(Canvas, 230, 230, "  1  ");
    run_pass_steps();
    release('1', 230, 230);
    run_pass_steps();
    // Moves the pointer away from the band so the settling passes leave the selection alone.
    move(600, 450);
    settle();
    ASSERT_EQ(Selection_Count, 2);
    headless_click("Copy_act");
    settle();
    // The pair is renumbered 1 and 2. Only arc 2-3 is copied, as "1 2 1;", since arcs 1-3 and 3-4
    // leave the group.
    EXPECT_EQ(headless_clipboard_text(), "1 b\r\n2 c\r\n#\r\n1 2 1;\r\n");

    // The pointer is taken off the canvas, so the paste is placed beside the originals rather than
    // at the pointer.
    headless_set_pointer(false);
    headless_canvas_leave(Canvas);
    headless_click("Paste_act");
    settle();
    ASSERT_EQ(Work_Graph.Nb_Vertices, 6);
    EXPECT_EQ(value(5), "b");
    EXPECT_EQ(value(6), "c");
    // Beside the originals when the pointer is off the canvas.
    EXPECT_EQ(Work_Graph.Vertices[5].X, 202 + PASTE_OFFSET);
    EXPECT_EQ(Work_Graph.Vertices[6].Y, 198 + PASTE_OFFSET);
    // Exactly one arc is added, joining the two pasted vertices.
    EXPECT_EQ(Work_Graph.Nb_Arcs, 5);
    EXPECT_EQ(Work_Graph.Arcs[5].From, 5);
    EXPECT_EQ(Work_Graph.Arcs[5].To, 6);
    // The pasted vertices become the selection, replacing the copied pair.
    EXPECT_EQ(Selection_Count, 2);
    EXPECT_EQ(Selection[1], 5);
    EXPECT_EQ(Selection[2], 6);

    // At the pointer: the group's middle under it.
    move(502, 298);
    headless_click("Paste_act");
    settle();
    ASSERT_EQ(Work_Graph.Nb_Vertices, 8);
    EXPECT_EQ(Work_Graph.Vertices[7].X, 500);
    EXPECT_EQ(Work_Graph.Vertices[7].Y, 250);
    EXPECT_EQ(Work_Graph.Vertices[8].Y, 350);

    // Each paste is one history step, so two undos return to the loaded four vertices and to the
    // saved state.
    headless_click("Undo_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 6);
    headless_click("Undo_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    EXPECT_EQ(File_Unsaved, 0);
    EXPECT_TRUE(messages().empty());
}

// A paste at the canvas's corner is moved back into sight, whole, with room for the labels; the copy
// keeps its shape.
TEST_F(DirectEdit, PasteNearTheEdgeStaysInSight) {
    headless_click("SelectAll_act");
    settle();
    headless_click("Copy_act");
    settle();
    // Pastes at the bottom-right corner and then at the top-left, checking each copy in canvas
    // coordinates.
    for (const auto& [x, y] : {std::pair{Canvas_Width - 3, Canvas_Height - 3}, std::pair{3, 3}}) {
        move(x, y);
        headless_click("Paste_act");
        settle();
        // The four vertices just pasted occupy the last four slots.
        const int32_t first = Work_Graph.Nb_Vertices - 3;
        for (int32_t v = first; v <= Work_Graph.Nb_Vertices; ++v) {
            const CanvasPoint at = graph_to_canvas(Canvas_View, Work_Graph.Vertices[v].X, Work_Graph.Vertices[v].Y);
            EXPECT_GE(at.X, 20) << v;
            EXPECT_GE(at.Y, 20) << v;
            EXPECT_LE(at.X, Canvas_Width - 20) << v;
            EXPECT_LE(at.Y, Canvas_Height - 20) << v;
        }
        // Vertex 3 lies 100 to the right of vertex 1, and vertex 4 lies 100 below it, as in the
        // square.
        EXPECT_EQ(Work_Graph.Vertices[first + 2].X - Work_Graph.Vertices[first].X, 100);
        EXPECT_EQ(Work_Graph.Vertices[first + 3].Y - Work_Graph.Vertices[first].Y, 100);
    }
}

TEST_F(DirectEdit, CutTakesTheGroupAwayAndPasteBringsItBack) {
    // Two Tabs select vertex 1 and then vertex 2.
    key('\t');
    key('\t');  // vertex 2
    settle();
    headless_click("Cut_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 3);
    // One vertex with no arcs: its arcs to 1 and 3 leave the group.
    EXPECT_EQ(headless_clipboard_text(), "1 b\r\n#\r\n");
    headless_click("Paste_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    // After the cut left three vertices, the pasted vertex takes slot 4.
    EXPECT_EQ(value(4), "b");
}

TEST_F(DirectEdit, PasteOfTextFromElsewhere) {
    struct Case {
        const char* name;
        const char* text;
        int32_t vertices_after;  // 4: nothing pasted
        int32_t arcs_after;
        const char* message;     // what the Paste message says, "" for none
    };
    // Each case pastes into a fresh square, so vertices_after is 4 plus the pasted count. For
    // example, three words give 7 vertices and two arcs give 6. The repeated arc counts once
    // because 1 2 and 2 1 are taken as the same arc.
    const Case cases[] = {
        {"TGF with words for identifiers and labels", "n1 North\nn2 South\nn3\n# edges\nn1 n2 road\nn2 n3 7\n", 7, 6, ""},
        {"CR LF lines and a weight written as a file writes it", "1 x\r\n2 y\r\n#\r\n1 2 5;\r\n", 6, 5, ""},
        {"a repeated arc is taken once", "1\n2\n#\n1 2\n2 1\n1 2\n", 6, 5, ""},
        {"plain words", "hello world", 4, 4, "The clipboard holds no graph: no line starts with \"#\". Nothing was pasted."},
        {"an arc to an unknown vertex", "1\n2\n#\n1 3\n", 4, 4,
         "The clipboard holds no graph: the arc \"1 3\" names no vertex. Nothing was pasted."},
        {"two vertices with one identifier", "1\n1\n#\n", 4, 4,
         "The clipboard holds no graph: two vertices have the identifier 1. Nothing was pasted."},
        {"no vertex", "#\n", 4, 4, "The clipboard holds no graph: it has no vertex. Nothing was pasted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        headless_set_clipboard(c.text);
        move(402, 298);
        headless_click("Paste_act");
        settle();
        EXPECT_EQ(Work_Graph.Nb_Vertices, c.vertices_after);
        EXPECT_EQ(Work_Graph.Nb_Arcs, c.arcs_after);
        const auto shown = messages();
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(shown.empty());
            // A successful paste selects exactly the vertices it added.
            EXPECT_EQ(Selection_Count, c.vertices_after - 4);
            EXPECT_EQ(HISTORY_CAN_UNDO(), true);
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].Name, "Paste");
            EXPECT_EQ(shown[0].Value, c.message);
            EXPECT_FALSE(HISTORY_CAN_UNDO());
            EXPECT_EQ(File_Unsaved, 0);
        }
    }
    start();
    // Without a weight that is a number, the arc "road" gets weight 1, while the number 7 becomes
    // a weight.
    headless_set_clipboard("n1 North\nn2 South\nn3\n#\nn1 n2 road\nn2 n3 7\n");
    headless_click("Paste_act");
    settle();
    EXPECT_EQ(value(5), "North");
    EXPECT_EQ(Work_Graph.Arcs[6].Weight, 7);
    EXPECT_EQ(Work_Graph.Arcs[5].Weight, 1);
}

TEST_F(DirectEdit, PastePastTheCapacityIsRefusedWhole) {
    std::string many;
    // 147 pasted plus the square's 4 is 151, above the limit of 150.
    for (int32_t i = 1; i <= 147; ++i) many += std::to_string(i) + "\n";
    many += "#\n";
    headless_set_clipboard(many);
    headless_click("Paste_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].Value, "Pasting 147 vertices would make 151, more than 150. Nothing was pasted.");

    // There are 30 vertices, so 34 in all, which fits. Each vertex is joined to up to nine after
    // it: 21 × 9 + (8 + 7 + … + 1) = 189 + 36 = 225 arcs, plus the square's 4 is 229, above 200.
    std::string arcs = "1\n2\n";
    for (int32_t i = 3; i <= 30; ++i) arcs += std::to_string(i) + "\n";
    arcs += "#\n";
    for (int32_t from = 1; from <= 30; ++from)
        for (int32_t to = from + 1; to <= 30 && to <= from + 9; ++to) arcs += std::to_string(from) + " " + std::to_string(to) + "\n";
    headless_clear_log();
    headless_set_clipboard(arcs);
    headless_click("Paste_act");
    settle();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].Value, "Pasting 225 arcs would make 229, more than 200. Nothing was pasted.");
}

// ---------------------------------------------------------------------------------------------
// Keys on the canvas

TEST_F(DirectEdit, TabSelectsRoundTheVerticesAndEscapeClears) {
    // Tab wraps from 4 to 1 and Shift+Tab from 1 to 4. Escape (27) clears the selection, and
    // Shift+Tab with nothing selected goes to 4.
    const struct {
        int32_t key;
        int32_t selected_after;
    } presses[] = {{'\t', 1}, {'\t', 2}, {'\t' | TK_KEY_SHIFT, 1}, {'\t' | TK_KEY_SHIFT, 4}, {'\t', 1}, {27, 0},
                   {'\t' | TK_KEY_SHIFT, 4}};
    for (const auto& p : presses) {
        key(p.key);
        settle(1);
        EXPECT_EQ(Selected_Vertex, p.selected_after);
    }
    EXPECT_FALSE(HISTORY_CAN_UNDO());  // selecting is no change
    EXPECT_EQ(File_Unsaved, 0);
}

TEST_F(DirectEdit, ArrowsMoveTheSelectionAndABurstIsOneStep) {
    headless_click("SelectAll_act");
    settle();
    // A plain arrow moves one unit and Shift moves ten. Right twice and left once gives +1 on x;
    // Shift+Down and then Up gives +9 on y. The two-pass gaps are shorter than KEY_MOVE_PAUSE, so
    // all of it is one burst.
    key(TK_KEY_RIGHT);
    key(TK_KEY_RIGHT);
    key(TK_KEY_DOWN | TK_KEY_SHIFT);
    settle(2);
    key(TK_KEY_LEFT);
    settle(2);
    key(TK_KEY_UP);
    settle(KEY_MOVE_PAUSE + 2);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(Work_Graph.Vertices[i].X, square_graph()->Vertices[i].X + 1);
        EXPECT_EQ(Work_Graph.Vertices[i].Y, square_graph()->Vertices[i].Y + 9);
    }
    EXPECT_EQ(File_Unsaved, 1);
    headless_click("Undo_act");
    settle();
    EXPECT_EQ(Work_Graph.Vertices[1].X, 102);
    EXPECT_EQ(Work_Graph.Vertices[1].Y, 98);
    EXPECT_FALSE(HISTORY_CAN_UNDO());

    // A second burst after a pause is a second step; zoomed in, a pixel is less than a unit, and a
    // press still moves by one.
    Canvas_View.Scale = 4.0;
    key('\t');
    key(TK_KEY_RIGHT);
    settle(KEY_MOVE_PAUSE + 2);
    key(TK_KEY_RIGHT | TK_KEY_SHIFT);
    settle(KEY_MOVE_PAUSE + 2);
    EXPECT_EQ(Work_Graph.Vertices[1].X, 102 + 1 + 3);  // ten pixels at scale 4: 2.5 units, 3 whole ones
    headless_click("Undo_act");
    settle();
    // The second burst is undone alone, leaving the first burst's 103.
    EXPECT_EQ(Work_Graph.Vertices[1].X, 103);
}

// ---------------------------------------------------------------------------------------------
// The arc under the pointer

TEST_F(DirectEdit, TheArcUnderThePointerIsHighlightedWithNothingSelected) {
    // (154, 96) is (152, 98), the middle of arc 1 (1-2).
    move(154, 96);  // on arc 1-2's middle
    settle(1);
    EXPECT_EQ(Hover_Arc, 1);
    move(154, 140);  // nowhere near an arc
    settle(1);
    EXPECT_EQ(Hover_Arc, 0);
    // (204, 146) is (202, 148), on arc 2 (2-3), which runs along x 202.
    move(204, 146);  // on arc 2-3
    settle(1);
    EXPECT_EQ(Hover_Arc, 2);
    // Leaving the canvas clears the highlight.
    headless_canvas_leave(Canvas);
    settle(1);
    EXPECT_EQ(Hover_Arc, 0);
    key('\t');
    move(154, 96);
    settle(2);
    EXPECT_EQ(Hover_Arc, 0);  // a vertex selected: no highlight
}

// ---------------------------------------------------------------------------------------------
// The text view's error

TEST_F(DirectEdit, UpdateErrorNamesAndSelectsTheFirstWrongLine) {
    struct Case {
        const char* text;
        const char* message;
        const char* selected;  // "" for no selection
    };
    const Case cases[] = {
        {"1\n2\n#\n1 2;\n1 x;\n", "Updating Error, please check syntax: line 5 is wrong", "5"},
        {"1\n2\n#\n1 2;\n\n1 2 3\n", "Updating Error, please check syntax: line 6 is wrong", "6"},
        {"1\n2\n", "Updating Error, please check syntax: no line starts with \"#\" (the line between the vertices and the arcs)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        headless_clear_log();
        // The selection is cleared first so that a selection left by the previous case cannot pass
        // for this case's result.
        tk_set_attribute(Text_View, "SELECTLINE", "");
        tk_set_attribute(Text_View, "VALUE", c.text);
        headless_click("UpdateGraph_act");
        settle();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].Value, c.message);
        EXPECT_EQ(tk_get_attribute(Text_View, "SELECTLINE"), c.selected);
        // A refused update leaves the graph as it was.
        EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    }
}

// ---------------------------------------------------------------------------------------------
// Where the windows open

TEST_F(DirectEdit, AlgorithmsWindowOpensBesideTheMainWindowThenWhereItWas) {
    // The main window spans x 0 to 600, so the algorithms window opens at x 600, level with the
    // main window's top at 100.
    headless_move_window(Main_Dialog, {0, 100, 600, 600});
    headless_click("Algorithms_act");
    WindowPlace place;
    ASSERT_TRUE(tk_window_place(Algorithms_Dialog, place));
    EXPECT_EQ(place.X, 600);
    EXPECT_EQ(place.Y, 100);
    headless_move_window(Algorithms_Dialog, {300, 40, 600, 400});
    tk_set_attributes(Algorithms_Dialog, "VISIBLE=NO");
    // Reopened after being hidden, the window comes back where it was moved to, not beside the
    // main window.
    headless_click("Algorithms_act");
    ASSERT_TRUE(tk_window_place(Algorithms_Dialog, place));
    EXPECT_EQ(place.X, 300);
    EXPECT_EQ(place.Y, 40);
}

TEST_F(DirectEdit, AlgorithmsWindowStaysOnTheScreenBesideAWideMainWindow) {
    // The main window's right edge is at 1000, so the algorithms window is pushed left until its
    // right edge is at 1280.
    headless_move_window(Main_Dialog, {0, 0, 1000, 700});
    headless_click("Algorithms_act");
    WindowPlace place;
    ASSERT_TRUE(tk_window_place(Algorithms_Dialog, place));
    EXPECT_EQ(place.X + place.Width, 1280);
}

TEST_F(DirectEdit, WindowPlacesAreKeptAcrossARestartAndADamagedFileMeansTheDefaults) {
    headless_move_window(Main_Dialog, {40, 30, 900, 700});
    headless_click("Algorithms_act");
    headless_move_window(Algorithms_Dialog, {500, 60, 640, 480});
    ASSERT_TRUE(write_window_places(WINDOWS_FILE));
    // The file holds one line per window: its name, then x, y, width and height.
    EXPECT_EQ(read(file(WINDOWS_FILE)), "Main 40 30 900 700\nAlgorithms 500 60 640 480\n");
    const std::string settings_before = read(file(SETTINGS_FILE));

    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        const char* main_show;
        const char* algorithms_show;
    };
    // Any damage to the file (words, a missing number, a place off the screen, binary bytes) gives
    // the same default placement as having no file.
    const Case cases[] = {
        {"as written", "Main 40 30 900 700\nAlgorithms 500 60 640 480\n", "40,30,900,700", "500,60,640,480"},
        {"no file", nullptr, "-100001,-100002", "600,312"},
        {"words in place of numbers", "Main x 30 900 700\nAlgorithms 500 60 640\n", "-100001,-100002", "600,312"},
        {"off the screen", "Main 5000 30 900 700\nAlgorithms 500 -900 640 480\n", "-100001,-100002", "600,312"},
        {"binary rubbish", "\x01\x02\xff\nMain", "-100001,-100002", "600,312"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file(WINDOWS_FILE));
        if (c.content) write(WINDOWS_FILE, c.content);
        // Opening the toolkit starts its record afresh: the main window's showing comes first.
        tk_close();
        INITIUP();
        std::vector<HeadlessRecord> shows = records("show");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].Name, c.main_show);
        headless_click("Algorithms_act");
        shows = records("show");
        ASSERT_GE(shows.size(), 2u);
        EXPECT_EQ(shows[1].Name, c.algorithms_show);
    }
    // Writing the window places leaves the settings file untouched.
    EXPECT_EQ(read(file(SETTINGS_FILE)), settings_before);
}

}  // namespace
