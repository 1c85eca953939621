/*
 * Checks the two info panels that UPDATEINFOS fills: Graph_List shows the vertex count, the arc
 * count and the Eulerian verdict, and Vertex_List shows the selected vertex's ID, value and
 * degree. Each test sets Work_Graph, Selected_Vertex and Infos_Dirty, calls UPDATEINFOS, and then
 * reads items "1" to "3" of a list through expect_items. The panels are rewritten only when
 * Infos_Dirty is exactly 1, so every test sets it just before the call.
 */
#include "support/graph_builder.h"
#include "switches_fixture.h"
#include "ui/panels.h"

namespace {

// The three lines of a panel's list, kept in the order of the list items "1", "2" and "3".
struct Items {
    std::string first, second, third;
};

Items items(Widget list) {
    return {tk_get_attribute(list, "1"), tk_get_attribute(list, "2"), tk_get_attribute(list, "3")};
}

// Each line is compared on its own, so a failure names the one line that differs.
void expect_items(Widget list, const Items& expected) {
    const Items shown = items(list);
    EXPECT_EQ(shown.first, expected.first);
    EXPECT_EQ(shown.second, expected.second);
    EXPECT_EQ(shown.third, expected.third);
}

// This is what Vertex_List shows for no selection and for any selection outside the vertices in
// use; its degree line has one space fewer than the other two.
const Items NO_VERTEX = {"ID :  ---", "Value :  ---", "Degree : ---"};

TEST_F(Switches, PanelsOfAnEmptyGraph) {
    Infos_Dirty = 1;
    UPDATEINFOS();
    // An empty graph shows "---" for the verdict rather than NO.
    expect_items(Graph_List, {"Nb Vertices :  0", "Nb Arcs :        0", "Is Eulerian :   ---"});
    expect_items(Vertex_List, NO_VERTEX);
}

TEST_F(Switches, GraphPanelCountsAndEulerVerdict) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        Items expected;
    };
    // Worked degrees: in "path" only vertices 1 and 4 have odd degree (1) and the verdict is YES.
    // In "star" vertex 1 has degree 3 and the three others degree 1, four odd vertices, so NO.
    // "two triangles" has every degree even but is in two pieces, and is expected NO.
    Case cases[] = {
        {"no arcs", build_graph(3, {}), {"Nb Vertices :  3", "Nb Arcs :        0", "Is Eulerian :  NO"}},
        {"triangle", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}), {"Nb Vertices :  3", "Nb Arcs :        3", "Is Eulerian :  YES"}},
        {"path", build_graph(4, {{1, 2}, {2, 3}, {3, 4}}), {"Nb Vertices :  4", "Nb Arcs :        3", "Is Eulerian :  YES"}},
        {"star", build_graph(4, {{1, 2}, {1, 3}, {1, 4}}), {"Nb Vertices :  4", "Nb Arcs :        3", "Is Eulerian :  NO"}},
        {"oriented triangle", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}, 1),
         {"Nb Vertices :  3", "Nb Arcs :        3", "Is Eulerian :  YES"}},
        {"two triangles", build_graph(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}),
         {"Nb Vertices :  6", "Nb Arcs :        6", "Is Eulerian :  NO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work_Graph = *c.graph;
        // The flag is set again on each pass; PanelsAreLeftAloneUnlessAskedFor shows that without
        // it the panels would keep the previous case's lines.
        Infos_Dirty = 1;
        UPDATEINFOS();
        expect_items(Graph_List, c.expected);
    }
}

TEST_F(Switches, SelectedVertexPanel) {
    struct Case {
        const char* name;
        int32_t oriented;
        int32_t selected;
        std::string value;
        Items expected;
    };
    // Arcs 1->2, 1->3, 4->1: vertex 1 leaves two arcs and touches three.
    const Case cases[] = {
        {"without a value", 0, 2, "", {"ID :  2", "Value :  ---", "Degree : 1"}},
        {"touching arcs", 0, 1, "hub", {"ID :  1", "Value :  hub", "Degree : 3"}},
        {"both ways when oriented", 1, 1, "hub", {"ID :  1", "Value :  hub", "Degree : 2 out, 1 in"}},
        {"none leaving", 1, 2, "", {"ID :  2", "Value :  ---", "Degree : 0 out, 1 in"}},
        {"a long value with quotes and commas", 0, 4, "say \"hi\", then, \"bye\"",
         {"ID :  4", "Value :  say \"hi\", then, \"bye\"", "Degree : 1"}},
        {"a value that reads like attributes", 0, 3, "x\", 2=\"y", {"ID :  3", "Value :  x\", 2=\"y", "Degree : 1"}},
        {"none", 0, 0, "", NO_VERTEX},
        // A selection made in a bigger graph, or no slot at all, names no vertex in use.
        {"past the vertices", 0, 5, "", NO_VERTEX},
        {"last slot", 0, 150, "", NO_VERTEX},
        {"past the slots", 0, 151, "", NO_VERTEX},
        {"far past the slots", 0, 1000000, "", NO_VERTEX},
        {"negative", 0, -1, "", NO_VERTEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The graph is rebuilt for each case, so a value written into one case's vertex never
        // shows in the next.
        auto graph = build_graph(4, {{1, 2}, {1, 3}, {4, 1}}, c.oriented);
        Work_Graph = *graph;
        // A value is written only into slots 1 to 4. Every other selection is expected to give
        // NO_VERTEX. When oriented, vertex 1 has 2 arcs out (to 2 and 3) and 1 in (from 4).
        if (c.selected >= 1 && c.selected <= 4) Work_Graph.Vertices[c.selected].Value = c.value;
        Selected_Vertex = c.selected;
        Infos_Dirty = 1;
        UPDATEINFOS();
        expect_items(Vertex_List, c.expected);
    }
}

TEST_F(Switches, PanelsAreLeftAloneUnlessAskedFor) {
    Infos_Dirty = 1;
    UPDATEINFOS();
    auto graph = build_graph(2, {{1, 2}});
    Work_Graph = *graph;
    Selected_Vertex = 1;
    // Only the value 1 asks for a refresh. For 0, 2 and -1 the call must log no "attribute" record
    // at all.
    for (int32_t dirty : {0, 2, -1}) {
        Infos_Dirty = dirty;
        headless_clear_log();
        UPDATEINFOS();
        EXPECT_EQ(count_records("attribute"), 0u) << dirty;
    }
    // The panels still show the empty graph from the first call, even though Work_Graph now has 2
    // vertices and vertex 1 is selected.
    expect_items(Graph_List, {"Nb Vertices :  0", "Nb Arcs :        0", "Is Eulerian :   ---"});
    expect_items(Vertex_List, NO_VERTEX);
}

}  // namespace
