// Tools > Arrange > Planar in the editor: open only for a planar graph; a straight-line drawing with
// no arcs crossing, one undo step.
#include <algorithm>

#include "app/pass.h"
#include "commands_fixture.h"
#include "ui/edit_commands.h"

namespace {

// Whether segments ab and cd cross or touch (on one line: whether they overlap).
bool cross(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto side = [](const Vertex& p, const Vertex& q, const Vertex& r) {
        const int64_t v = int64_t{q.X - p.X} * (r.Y - p.Y) - int64_t{q.Y - p.Y} * (r.X - p.X);
        return (v > 0) - (v < 0);
    };
    const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
    if (abc == 0 && abd == 0) {
        const auto apart = [](int32_t p, int32_t q, int32_t r, int32_t s) {
            return std::max(p, q) < std::min(r, s) || std::max(r, s) < std::min(p, q);
        };
        return !apart(a.X, b.X, c.X, d.X) && !apart(a.Y, b.Y, c.Y, d.Y);
    }
    return abc * abd <= 0 && cda * cdb <= 0;
}

TEST_F(Commands, ArrangePlanarDrawsAPlanarGraphWithoutCrossings) {
    // A wheel of 6 around vertex 1, every vertex piled up at one point, so every arc crosses others.
    auto wheel = build_graph(7, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 2}});
    for (int32_t v = 1; v <= 7; ++v) wheel->Vertices[v].X = wheel->Vertices[v].Y = 100 + v;
    use_graph(*wheel);
    start_history(true);
    run_pass();
    EXPECT_EQ(attribute("ArrangePlanar_act", "ACTIVE"), "YES");
    headless_click("ArrangePlanar_act");
    run_pass();
    run_pass();
    for (int32_t a = 1; a <= Work_Graph.Nb_Arcs; ++a)
        for (int32_t b = a + 1; b <= Work_Graph.Nb_Arcs; ++b) {
            const Arc &x = Work_Graph.Arcs[a], &y = Work_Graph.Arcs[b];
            if (x.From == y.From || x.From == y.To || x.To == y.From || x.To == y.To) continue;
            EXPECT_FALSE(cross(Work_Graph.Vertices[x.From], Work_Graph.Vertices[x.To], Work_Graph.Vertices[y.From],
                               Work_Graph.Vertices[y.To]))
                << a << " and " << b;
        }
    EXPECT_EQ(File_Unsaved, 1);
    headless_click("Undo_act");
    run_pass();
    EXPECT_EQ(Work_Graph.Vertices[7].X, 107);  // one step back to the pile

    // K5 is not planar: the item closes.
    auto k5 = build_graph(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}});
    use_graph(*k5);
    run_pass();
    EXPECT_EQ(attribute("ArrangePlanar_act", "ACTIVE"), "NO");
}

}  // namespace
