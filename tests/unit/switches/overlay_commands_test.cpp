#include <memory>
#include <string>
#include <vector>

#include "app/pass.h"
#include "graphlib/closure.h"
#include "graphlib/kruskal.h"
#include "support/graph_builder.h"
#include "switches_fixture.h"
#include "ui/edit_commands.h"

namespace {

// Whole passes of the main loop; the text view is left out (nothing here is about it).
class Overlays : public Switches {
protected:
    void SetUp() override {
        Switches::SetUp();
        Edit_Auto_Refresh = 0;
    }

    static void set_ends(const std::string& from, const std::string& to) {
        tk_set_attribute(tk_find("V1_act"), "VALUE", from);
        tk_set_attribute(tk_find("V2_act"), "VALUE", to);
    }
};

TEST_F(Overlays, KeepAdoptsTheShownOverlayAndTheNextPassHidesIt) {
    struct Case {
        const char* toggle;
        const char* keep;
        const int32_t& shown;
        const char* show_title;
        const char* hide_title;
        int32_t arcs_kept;
    };
    const Case cases[] = {
        // A square with one diagonal: the tree keeps 3 arcs; one closure step joins every pair (6).
        {"Kruskal_act", "KTree_act", Kruskal_Shown, "Show Covering Tree", "Hide Covering Tree", 3},
        {"TransitiveClosure_act", "KClosure_act", Closure_Shown, "Show Closure", "Hide Closure", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        auto graph = build_graph(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 9}, {1, 3, 1}});
        Work_Graph = *graph;
        Work_Graph.Weighted = 0;  // the kept tree comes back weighted: the buttons must follow
        File_Unsaved = 0;

        headless_click(c.toggle);
        run_pass();
        EXPECT_EQ(c.shown, 1);
        EXPECT_EQ(attribute(c.toggle, "TITLE"), c.hide_title);
        EXPECT_EQ(attribute(c.keep, "ACTIVE"), "YES");
        EXPECT_EQ(Work_Graph.Nb_Arcs, 5);

        headless_click(c.keep);
        run_pass();  // the overlay is adopted in this same pass
        EXPECT_EQ(Work_Graph.Nb_Arcs, c.arcs_kept);
        EXPECT_EQ(File_Unsaved, 1);
        EXPECT_EQ(c.shown, 1);

        run_pass();
        EXPECT_EQ(c.shown, 0);
        EXPECT_EQ(attribute(c.toggle, "TITLE"), c.show_title);
        EXPECT_EQ(attribute(c.keep, "ACTIVE"), "NO");
        EXPECT_EQ(Pending_Command, CMD_NONE);
        EXPECT_EQ(Work_Graph.Nb_Arcs, c.arcs_kept);
        EXPECT_EQ(attribute("Weighted_act", "TITLE"), Work_Graph.Weighted == 1 ? "Weighted" : "Non Weighted");
        EXPECT_EQ(attribute("Oriented_act", "TITLE"), Work_Graph.Oriented == 1 ? "Oriented" : "Non Oriented");
    }
}

TEST_F(Overlays, ThePathOnAnUnweightedGraphMakesItWeightedAndRetitlesItsButton) {
    // Stored weights under a flag that says unweighted: the flag is set before the table is made, so
    // the weights count (1 + 1 through vertex 2 beats the direct 5; counted as arcs, 1 would win).
    auto graph = build_graph(3, {{1, 2}, {2, 3}, {1, 3, 5}});
    Work_Graph = *graph;
    Work_Graph.Weighted = 0;
    set_ends("1", "3");
    headless_click("Display_act");
    run_pass();
    EXPECT_EQ(Floyd_Shown, 1);
    EXPECT_EQ(Work_Graph.Weighted, 1);
    EXPECT_EQ(attribute("Weighted_act", "TITLE"), "Weighted");
    EXPECT_EQ(attribute("Weighted_act", "IMAGE"), "Weighted");
    EXPECT_EQ(attribute("Display_act", "TITLE"), "Hide");
    EXPECT_EQ(attribute("V1_act", "ACTIVE"), "NO");
    EXPECT_EQ(attribute("V2_act", "ACTIVE"), "NO");
    EXPECT_EQ(Work_Graph.Vertices[3].Floyd_Pred[1], 2);  // the table was computed at once
    run_pass();
    EXPECT_EQ(count_records("message"), 0u);
    EXPECT_EQ(Floyd_Shown, 1);

    headless_click("Display_act");
    run_pass();
    EXPECT_EQ(Floyd_Shown, 0);
    EXPECT_EQ(attribute("Display_act", "TITLE"), "Show");
    EXPECT_EQ(attribute("V1_act", "ACTIVE"), "YES");
    EXPECT_EQ(attribute("V2_act", "ACTIVE"), "YES");
    EXPECT_EQ(Work_Graph.Weighted, 1);
}

TEST_F(Overlays, TheShownPathFollowsEveryChangeOfTheGraph) {
    // The path from 1 to 3 is shown on 1-2-3 (weights 1) beside a direct arc of weight 5; then the
    // graph changes under it. A path that still exists is drawn on a table made for the new graph;
    // one that no longer exists is reported once and goes off.
    struct Case {
        const char* name;
        void (*change)();
        int32_t before_3;  // Floyd_Pred[1] of vertex 3 afterwards (0: no path, reported)
    };
    const Case cases[] = {
        {"the same graph again, as a load or an update gives it (its table is empty)",
         [] {
             auto again = build_graph(3, {{1, 2}, {2, 3}, {1, 3, 5}});
             Work_Graph = *again;
         },
         2},
        {"a weight alone", [] { Work_Graph.Arcs[2].Weight = 9; }, 1},
        {"one arc end alone", [] { Work_Graph.Arcs[2].To = 1; Work_Graph.Arcs[2].From = 2; }, 1},
        {"an arc gone, the path with it",
         [] {
             Work_Graph.Nb_Arcs = 1;  // only 1-2 is left
         },
         0},
        {"the vertex count: the end names no vertex", [] { Work_Graph.Nb_Vertices = 2; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = build_graph(3, {{1, 2}, {2, 3}, {1, 3, 5}});
        Work_Graph = *graph;
        Floyd_Shown = 0;
        set_ends("1", "3");
        headless_click("Display_act");
        run_pass();
        ASSERT_EQ(Work_Graph.Vertices[3].Floyd_Pred[1], 2);
        headless_clear_log();
        c.change();
        run_pass();
        EXPECT_EQ(count_records("message"), c.before_3 == 0 ? 1u : 0u);
        if (c.before_3 != 0) {
            EXPECT_EQ(Work_Graph.Vertices[3].Floyd_Pred[1], c.before_3);
            EXPECT_EQ(Pending_Command, CMD_NONE);
        } else {
            EXPECT_EQ(Pending_Command, CMD_TOGGLE_FLOYD);
            run_pass();
            EXPECT_EQ(Floyd_Shown, 0);
        }
    }
}

// Arcs, vertices and the adjacency matrix: what the drawing and a Keep take from an overlay.
void expect_same_overlay(const Graph& shown, const Graph& fresh) {
    ASSERT_EQ(shown.Nb_Vertices, fresh.Nb_Vertices);
    ASSERT_EQ(shown.Nb_Arcs, fresh.Nb_Arcs);
    EXPECT_EQ(shown.Weighted, fresh.Weighted);
    for (int32_t i = 1; i <= shown.Nb_Vertices; ++i) {
        EXPECT_EQ(shown.Vertices[i].X, fresh.Vertices[i].X) << "slot " << i;
        EXPECT_EQ(shown.Vertices[i].Value, fresh.Vertices[i].Value) << "slot " << i;
    }
    for (int32_t i = 1; i <= shown.Nb_Arcs; ++i) {
        EXPECT_EQ(shown.Arcs[i].From, fresh.Arcs[i].From) << "arc " << i;
        EXPECT_EQ(shown.Arcs[i].To, fresh.Arcs[i].To) << "arc " << i;
        EXPECT_EQ(shown.Arcs[i].Weight, fresh.Arcs[i].Weight) << "arc " << i;
    }
    // Cells past the vertex count keep whatever the record held before, in any build.
    for (int32_t e = 1; e <= shown.Nb_Vertices; ++e)
        for (int32_t s = 1; s <= shown.Nb_Vertices; ++s) EXPECT_EQ(shown.Adjacent[e][s], fresh.Adjacent[e][s]) << e << "," << s;
}

TEST_F(Overlays, TheShownTreeAndClosureFollowEveryChangeOfTheGraph) {
    // Both overlays are kept between passes while their inputs stay; each change below must give
    // what a fresh build gives.
    struct Case {
        const char* name;
        void (*change)();
    };
    const Case cases[] = {
        {"a weight alone", [] { Work_Graph.Arcs[1].Weight = 50; }},
        {"one arc end alone", [] { Work_Graph.Arcs[3].To = 4; }},
        {"the vertex count", [] { Work_Graph.Nb_Vertices = 3; Work_Graph.Nb_Arcs = 2; }},
        {"a position and a value only", [] { Work_Graph.Vertices[2].X = 300; Work_Graph.Vertices[2].Value = "v"; }},
        {"the orientation", [] { Work_Graph.Oriented = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = build_graph(4, {{1, 2, 3}, {2, 3, 4}, {1, 3, 5}, {3, 4, 6}});
        Work_Graph = *graph;
        Kruskal_Shown = Closure_Shown = 1;
        run_pass();
        c.change();
        run_pass();
        auto work = make_graph();
        auto fresh = make_graph();
        *work = Work_Graph;
        BUILD_COVERING_TREE(*work, *fresh);
        expect_same_overlay(Tree_Graph, *fresh);
        *work = Work_Graph;
        BUILD_CLOSURE(*work, *fresh);
        expect_same_overlay(Closure_Graph, *fresh);
    }
}

TEST_F(Overlays, EndsThatNameNoVertexAreReportedOnceAndThePathGoesOff) {
    struct Case {
        const char* from;
        const char* to;
        const char* text;
    };
    const Case cases[] = {
        {"0", "2", "No path found between vertex 0 and vertex 2"},
        {"", "2", "No path found between vertex 0 and vertex 2"},
        {"1", "151", "No path found between vertex 1 and vertex 151"},
        {"1", "4", "No path found between vertex 1 and vertex 4"},  // past the graph's vertices
        {"-3", "99999999999", "No path found between vertex -3 and vertex 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto graph = build_graph(3, {{1, 2}, {2, 3}});
        Work_Graph = *graph;
        set_ends(c.from, c.to);
        headless_clear_log();
        headless_click("Display_act");
        for (int pass = 0; pass < 3; ++pass) run_pass();
        ASSERT_EQ(count_records("message"), 1u);
        for (const HeadlessRecord& record : headless_log()) {
            if (record.Kind != "message") continue;
            EXPECT_EQ(record.Name, "Floyd Algorithm");
            EXPECT_EQ(record.Value, c.text);
        }
        EXPECT_EQ(Floyd_Shown, 0);
        EXPECT_EQ(attribute("Display_act", "TITLE"), "Show");
        EXPECT_EQ(attribute("V1_act", "ACTIVE"), "YES");
        EXPECT_EQ(Pending_Command, CMD_NONE);
    }
}

// The messages of one title, in order.
std::vector<std::string> messages(const std::string& title) {
    std::vector<std::string> texts;
    for (const HeadlessRecord& record : headless_log())
        if (record.Kind == "message" && record.Name == title) texts.push_back(record.Value);
    return texts;
}

TEST_F(Overlays, ThePathIsShownWhateverItCostsWithItsLength) {
    // Road distances: the path 1-2-3 costs 210, which is no reason to say there is none.
    auto graph = build_graph(3, {{1, 2, 150}, {2, 3, 60}}, 0, 1);
    Work_Graph = *graph;
    set_ends("1", "3");
    headless_click("Display_act");
    for (int pass = 0; pass < 3; ++pass) run_pass();
    EXPECT_EQ(count_records("message"), 0u);
    EXPECT_EQ(Floyd_Shown, 1);
    EXPECT_EQ(attribute("PathNumbers", "TITLE"), "Length : 210 (2 arcs)");

    Work_Graph.Arcs[2].Weight = 1000;  // the numbers follow the graph
    run_pass();
    EXPECT_EQ(attribute("PathNumbers", "TITLE"), "Length : 1150 (2 arcs)");
    ADDARCTOGRAPH(Work_Graph, 1, 3, 7);
    run_pass();
    EXPECT_EQ(attribute("PathNumbers", "TITLE"), "Length : 7 (1 arc)");

    headless_click("Display_act");
    run_pass();
    EXPECT_EQ(Floyd_Shown, 0);
    EXPECT_EQ(attribute("PathNumbers", "TITLE"), "");
}

TEST_F(Overlays, ANegativeCycleOnTheWayIsReportedAndThePathGoesOff) {
    // Unoriented, the edge of weight -1 is a cycle of its own, there and back.
    auto graph = build_graph(3, {{1, 2, -1}, {2, 3, 5}}, 0, 1);
    Work_Graph = *graph;
    set_ends("1", "3");
    headless_click("Display_act");
    for (int pass = 0; pass < 3; ++pass) run_pass();
    EXPECT_EQ(messages("Floyd Algorithm"),
              std::vector<std::string>{
                  "No shortest path between vertex 1 and vertex 3: a cycle of negative total weight lies on the way"});
    EXPECT_EQ(Floyd_Shown, 0);
    EXPECT_EQ(attribute("PathNumbers", "TITLE"), "");
}

TEST_F(Overlays, TheTreeShowsItsWeightAndItsNumberOfTrees) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* weight;
        const char* trees;
    };
    Case cases[] = {
        {"the square", build_graph(4, {{1, 2, 60}, {2, 3, 70}, {3, 4, 80}, {1, 4, 90}}, 0, 1), "Total weight : 210", ""},
        {"two pieces", build_graph(4, {{1, 2, 4}, {3, 4, 2}}, 0, 1), "Total weight : 6", "2 trees"},
        {"a negative weight", build_graph(3, {{1, 2, -5}, {2, 3, 3}, {1, 3, 1}}, 0, 1), "Total weight : -4", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work_Graph = *c.graph;
        headless_click("Kruskal_act");
        run_pass();
        EXPECT_EQ(attribute("TreeWeight", "TITLE"), c.weight);
        EXPECT_EQ(attribute("TreeCount", "TITLE"), c.trees);
        headless_click("Kruskal_act");
        run_pass();
        EXPECT_EQ(attribute("TreeWeight", "TITLE"), "");
        EXPECT_EQ(attribute("TreeCount", "TITLE"), "");
    }
}

TEST_F(Overlays, AClosureBeyondTheArcSlotsIsReportedOnce) {
    auto chain = build_graph(120, {});
    for (int32_t v = 1; v < 120; ++v) ADDARCTOGRAPH(*chain, v, v + 1, 1);
    Work_Graph = *chain;
    headless_click("TransitiveClosure_act");
    for (int pass = 0; pass < 3; ++pass) run_pass();
    Work_Graph.Vertices[5].X += 40;  // a drag redraws the closure, with nothing new to say
    for (int pass = 0; pass < 3; ++pass) run_pass();
    EXPECT_EQ(messages("Transitive Closure"),
              std::vector<std::string>{"The closure needs 237 arcs; only 200 fit: 37 pairs are not shown."});
    EXPECT_EQ(Closure_Graph.Nb_Arcs, 200);

    // Switched off and on again, it is said again.
    headless_clear_log();
    headless_click("TransitiveClosure_act");
    run_pass();
    headless_click("TransitiveClosure_act");
    run_pass();
    EXPECT_EQ(messages("Transitive Closure").size(), 1u);
}

TEST_F(Overlays, KeepClosureThatAddsNothingSaysWhyAndKeepsTheGraph) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* text;
    };
    auto full = build_graph(21, {});
    for (int32_t a = 1; a <= 21 && full->Nb_Arcs < MAX_ARC; ++a)
        for (int32_t b = a + 1; b <= 21 && full->Nb_Arcs < MAX_ARC; ++b) ADDARCTOGRAPH(*full, a, b, 1);
    Case cases[] = {
        {"a triangle", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}),
         "The closure adds no arc: every two vertices joined by a path of two arcs are already joined by an arc."},
        {"no room", std::move(full), "The closure adds no arc: the graph already holds 200 arcs."},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work_Graph = *c.graph;
        start_history(true);  // as a graph loaded from its file
        File_Unsaved = 0;
        headless_click("TransitiveClosure_act");
        run_pass();
        headless_clear_log();
        headless_click("KClosure_act");
        run_pass();
        EXPECT_EQ(messages("Transitive Closure"), std::vector<std::string>{c.text});
        EXPECT_EQ(File_Unsaved, 0);
        EXPECT_EQ(Work_Graph.Nb_Arcs, c.graph->Nb_Arcs);
        EXPECT_EQ(Pending_Command, CMD_NONE);
        headless_click("TransitiveClosure_act");
        run_pass();
    }
}

}  // namespace
