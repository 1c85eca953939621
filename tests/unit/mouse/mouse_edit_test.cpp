// The mouse editor pass by pass: recorded pointer states in, graph and selection out.
#include <gtest/gtest.h>

#include <string>

#include "app/state.h"
#include "toolkit/headless.h"
#include "render/frame.h"
#include "ui/mouse_edit.h"
#include "view/view.h"

namespace {

class MouseEdit : public ::testing::Test {
protected:
    void SetUp() override {
        reset_app_state();
        headless_clear_log();
    }

    static void add_vertex(int32_t x, int32_t y) {
        const int32_t slot = ++Work_Graph.Nb_Vertices;
        Work_Graph.Vertices[slot].X = x;
        Work_Graph.Vertices[slot].Y = y;
        Work_Graph.Vertices[slot].ID = slot;
    }

    // The pointer as the canvas callbacks record it, over the graph point (x, y) of the current view
    // (the identity unless a test sets one): a press is counted as the press callback does.
    static void pointer(int32_t x, int32_t y, int32_t button, int32_t pressed) {
        if (pressed == 1 && Mouse_Pressed != 1) ++Button_Presses;
        const CanvasPoint at = graph_to_canvas(Canvas_View, x, y);
        Mouse_X = static_cast<int32_t>(at.X);
        Mouse_Y = static_cast<int32_t>(at.Y);
        Mouse_Button = button;
        Mouse_Pressed = pressed;
    }

    // Steps 13 to 16 of the pass.
    static void pass() {
        DRAGANDDROP_GL(Work_Graph);
        DRAG_STEP();
        CREATION_LOCK_STEP();
        Prev_Mouse_X = Mouse_X;
        Prev_Mouse_Y = Mouse_Y;
    }

    static int messages(const std::string& text) {
        int count = 0;
        for (const HeadlessRecord& record : headless_log())
            if (record.Kind == "message" && record.Name == "Warning" && record.Value == text) ++count;
        return count;
    }
};

// The same editing at another view: graph points map to whole canvas pixels, and the results in
// graph coordinates must not change.
class MouseEditAtView : public MouseEdit, public ::testing::WithParamInterface<View> {
protected:
    void SetUp() override {
        MouseEdit::SetUp();
        Canvas_View = GetParam();
    }
    void TearDown() override { Canvas_View = View{}; }
};

INSTANTIATE_TEST_SUITE_P(Views, MouseEditAtView,
                         ::testing::Values(View{}, View{2.0, -40.0, -60.0}, View{1.0, 35.0, -20.0}));

}  // namespace

TEST_F(MouseEdit, WideAndNarrowHitTests) {
    struct Case {
        int32_t dx, dy;
        bool wide, narrow;
    } cases[] = {
        {11, 0, true, false}, {12, 0, false, false}, {-11, 11, true, false}, {7, -7, true, true},
        {8, 0, true, false},  {0, 0, true, true},    {0, -12, false, false},
    };
    for (const Case& c : cases) {
        Mouse_X = 100 + c.dx;
        Mouse_Y = 100 + c.dy;
        EXPECT_EQ(WIDE_HIT(100, 100), c.wide) << c.dx << "," << c.dy;
        EXPECT_EQ(NARROW_HIT(100, 100), c.narrow) << c.dx << "," << c.dy;
    }
}

TEST_F(MouseEdit, HitTestsTakeAnyRadius) {
    Vertex_Radius = 2147483647;  // as a settings line of a huge number reads
    Mouse_X = 5;
    Mouse_Y = 5;
    EXPECT_TRUE(NARROW_HIT(-2000000000, 2000000000));
    EXPECT_TRUE(WIDE_HIT(-2000000000, 2000000000));
}

TEST_P(MouseEditAtView, LeftPressGrabsTheLowerSlotAndItJumpsToThePointer) {
    add_vertex(100, 100);
    add_vertex(104, 100);
    pointer(103, 100, 1, 1);
    pass();
    EXPECT_EQ(Selected_Vertex, 1);
    EXPECT_EQ(Dragging, 1);
    EXPECT_EQ(Work_Graph.Vertices[1].X, 103);
    EXPECT_EQ(File_Unsaved, 1);
    pointer(150, 160, 1, 1);
    pass();
    EXPECT_EQ(Work_Graph.Vertices[1].X, 150);
    EXPECT_EQ(Work_Graph.Vertices[1].Y, 160);
    pointer(150, 160, 1, 0);  // released: the drag ends, the selection stays
    pass();
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(Selected_Vertex, 1);
}

TEST_P(MouseEditAtView, TheGrabbedVertexStaysGrabbedOverALowerOne) {
    add_vertex(100, 100);
    add_vertex(300, 100);
    pointer(300, 100, 1, 1);
    pass();
    ASSERT_EQ(Selected_Vertex, 2);
    for (const int32_t x : {250, 200, 150, 101, 60}) {  // across vertex 1 and beyond
        pointer(x, 100, 1, 1);
        pass();
        EXPECT_EQ(Selected_Vertex, 2) << x;
        EXPECT_EQ(Work_Graph.Vertices[2].X, x);
        EXPECT_EQ(Work_Graph.Vertices[1].X, 100);
    }
    pointer(60, 100, 1, 0);
    pass();
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(Selected_Vertex, 2);
    pointer(100, 100, 1, 1);  // a new press takes what it lands on
    pass();
    EXPECT_EQ(Selected_Vertex, 1);
}

TEST_P(MouseEditAtView, BandSelectsStrictlyInsideAndTheGroupMovesTogether) {
    add_vertex(150, 100);  // inside
    add_vertex(200, 150);  // inside
    add_vertex(300, 100);  // on the band's right edge
    add_vertex(50, 60);    // outside
    add_vertex(200, 50);   // on its upper edge
    add_vertex(200, 200);  // on its lower edge
    pointer(300, 200, 1, 1);
    pass();
    EXPECT_EQ(Band_Active, 1);
    pointer(150, 100, 1, 1);  // swept across vertex 1 with the button held: not grabbed
    pass();
    EXPECT_EQ(Selected_Vertex, 0);
    EXPECT_EQ(Dragging, 0);
    pointer(100, 50, 1, 1);
    pass();
    EXPECT_EQ(Work_Graph.Vertices[1].X, 150);
    pointer(100, 50, 1, 0);
    pass();
    EXPECT_EQ(Band_Active, 0);
    ASSERT_EQ(Selection_Count, 2);
    EXPECT_EQ(Selection[1], 1);
    EXPECT_EQ(Selection[2], 2);

    pointer(150, 100, 0, 0);  // a motion without buttons records code 0: the group survives
    pass();
    pointer(150, 100, 1, 1);  // press on a member of the group
    pass();
    EXPECT_EQ(Clear_Selection, 0);
    pointer(160, 130, 1, 1);
    pass();
    // The grabbed member is put at the pointer, then moved with the group by the pointer's motion.
    EXPECT_EQ(Work_Graph.Vertices[1].X, 160 + 10);
    EXPECT_EQ(Work_Graph.Vertices[1].Y, 130 + 30);
    EXPECT_EQ(Work_Graph.Vertices[2].X, 210);
    EXPECT_EQ(Work_Graph.Vertices[2].Y, 180);
    EXPECT_EQ(Work_Graph.Vertices[4].X, 50);

    pointer(160, 130, 1, 0);
    pass();
    pointer(50, 60, 1, 1);  // a vertex outside the group: the group is emptied, it moves alone
    pass();
    EXPECT_EQ(Selection_Count, 0);
    EXPECT_EQ(Selected_Vertex, 4);
}

TEST_F(MouseEdit, ABandSelectionSurvivesAPointerHeldStill) {
    add_vertex(150, 100);
    add_vertex(200, 150);
    pointer(300, 200, 1, 1);
    pass();
    pointer(100, 50, 1, 1);
    pass();
    pointer(100, 50, 1, 0);  // released; no motion follows, so the left code stays recorded
    for (int p = 0; p < 20; ++p) pass();
    EXPECT_EQ(Selection_Count, 2);

    pointer(150, 100, 1, 1);  // a click on a member without motion: selected, released, kept
    pass();
    pointer(150, 100, 1, 0);
    for (int p = 0; p < 20; ++p) pass();
    EXPECT_EQ(Selected_Vertex, 1);
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(Selection_Count, 2);
    Infos_Dirty = 0;  // nothing changes any more: the panels are left alone
    pass();
    EXPECT_EQ(Infos_Dirty, 0);
}

TEST_F(MouseEdit, ARestingRightButtonDoesNotRewriteTheTextEveryPass) {
    add_vertex(100, 100);
    add_vertex(200, 100);
    Selected_Vertex = 1;
    pointer(200, 100, 3, 1);
    pass();
    EXPECT_EQ(Graph_Changed, 1);  // the arc 1 -> 2
    Graph_Changed = 0;
    for (int p = 0; p < 5; ++p) pass();
    EXPECT_EQ(Graph_Changed, 0);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 1);
}

TEST_P(MouseEditAtView, HeldMiddleButtonCreatesOneVertexEveryTenPasses) {
    pointer(200, 210, 2, 1);
    for (int p = 0; p < 25; ++p) pass();
    ASSERT_EQ(Work_Graph.Nb_Vertices, 3);
    EXPECT_EQ(Work_Graph.Vertices[3].X, 200);
    EXPECT_EQ(Work_Graph.Vertices[3].Y, 210);
    EXPECT_EQ(Work_Graph.Vertices[3].ID, 3);
    EXPECT_EQ(Graph_Changed, 1);
}

TEST_P(MouseEditAtView, AClickWithoutMotionCreatesOneVertex) {
    // Press and release arrive within one pass; the button code stays recorded afterwards.
    ++Button_Presses;
    pointer(200, 210, 2, 0);
    for (int p = 0; p < 30; ++p) pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 1);
    ++Button_Presses;  // the next click makes the next vertex, once the lock is over
    pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
}

TEST_F(MouseEdit, TwoButtonModeCreatesWithSpaceAndLeft) {
    Mouse_Nb_Buttons = 2;
    pointer(200, 200, 2, 1);
    pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    Key_Code = 'a';  // only the space bar makes the left button create
    pointer(300, 300, 1, 1);
    pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    pointer(300, 300, 1, 0);
    pass();
    Key_Code = 32;
    pointer(200, 200, 1, 1);
    pass();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 1);
}

TEST_F(MouseEdit, RightSweepConnectsTheSelectedVertexAndMakesOneLoop) {
    add_vertex(100, 100);
    add_vertex(200, 100);
    add_vertex(300, 100);
    Selected_Vertex = 1;
    for (int32_t x : {100, 100, 150, 200, 250, 300, 300}) {
        pointer(x, 100, 3, 1);
        pass();
    }
    ASSERT_EQ(Work_Graph.Nb_Arcs, 3);
    EXPECT_EQ(Work_Graph.Arcs[1].From, 1);
    EXPECT_EQ(Work_Graph.Arcs[1].To, 1);  // the pointer over the selected vertex: a loop, once
    EXPECT_EQ(Work_Graph.Arcs[2].To, 2);
    EXPECT_EQ(Work_Graph.Arcs[3].To, 3);
    EXPECT_EQ(Work_Graph.Arcs[3].Weight, 1);
}

TEST_F(MouseEdit, NarrowTestInTwoButtonMode) {
    add_vertex(100, 100);
    add_vertex(200, 100);
    Selected_Vertex = 1;
    for (int32_t mode : {2, 3}) {
        Mouse_Nb_Buttons = mode;
        pointer(210, 100, 3, 1);
        pass();
        EXPECT_EQ(Work_Graph.Nb_Arcs, mode == 2 ? 0 : 1) << mode;
    }
}

TEST_F(MouseEdit, CapacityWarningsOncePerPress) {
    for (int i = 0; i < MAX_VERTEX; ++i) add_vertex(10 + i, 20);
    pointer(400, 400, 2, 1);
    Button_Presses = 1;
    for (int p = 0; p < 5; ++p) pass();
    pointer(400, 400, 2, 0);  // released: the button code stays recorded
    for (int p = 0; p < 5; ++p) pass();
    EXPECT_EQ(messages("MAX_VERTEX reached"), 1);
    EXPECT_EQ(Work_Graph.Nb_Vertices, MAX_VERTEX);
    Button_Presses = 2;  // the next press warns again
    pass();
    EXPECT_EQ(messages("MAX_VERTEX reached"), 2);

    reset_app_state();
    add_vertex(100, 100);
    Work_Graph.Nb_Arcs = MAX_ARC;
    Selected_Vertex = 1;
    pointer(100, 100, 3, 1);
    Button_Presses = 3;
    for (int p = 0; p < 4; ++p) pass();
    EXPECT_EQ(messages("MAX_ARC reached"), 1);
}

TEST_F(MouseEdit, PointerOutsideTheCanvasStopsADrag) {
    add_vertex(100, 100);
    pointer(100, 100, 1, 1);
    pass();
    ASSERT_EQ(Dragging, 1);
    pointer(-5, 100, 1, 1);
    pass();
    EXPECT_EQ(Mouse_Button, 0);
    EXPECT_EQ(Mouse_Pressed, 0);
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(Work_Graph.Vertices[1].X, 100);
}

TEST_F(MouseEdit, StaleSlotsNeverIndexBeyondTheGraph) {
    add_vertex(100, 100);
    Selected_Vertex = 149;  // a larger graph was loaded before
    Selection_Count = 2;
    Selection[1] = 0;
    Selection[2] = 151;
    Dragging = 1;
    pointer(120, 120, 0, 1);
    pass();
    EXPECT_EQ(Work_Graph.Vertices[1].X, 100);
    EXPECT_EQ(Work_Graph.Vertices[149].X, 0);
}
