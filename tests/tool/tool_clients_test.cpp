// Our DOT and GraphML files as the programs of the field see them: Graphviz's dot and neato draw
// our DOT without a complaint and neato -n keeps every position; NetworkX reads our GraphML with
// the same nodes, edges and weights; our readers load what Graphviz and NetworkX write.
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <map>
#include <sstream>
#include <set>
#include <tuple>

#include "formats/dot_file.h"
#include "formats/exchange_rules.h"
#include "formats/graphml_file.h"
#include "graphlib/editor_state.h"
#include "tool_runner.h"
#include "unit/formats/formats_fixture.h"

namespace {

using formats_test::build;

bool have_program(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Debian's python3 has NetworkX from its package; another python3 first on PATH may lack it.
std::string python_with(const char* module) {
    for (const std::string python : {"/usr/bin/python3", "python3"})
        if (std::system((python + " -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0) return python;
    return "";
}

#define SKIP_WITHOUT_GRAPHVIZ() \
    if (!have_program("dot") || !have_program("neato")) GTEST_SKIP() << "Graphviz's dot and neato are not installed (scripts/install-deps.sh installs them)"

#define SKIP_WITHOUT_NETWORKX(python) \
    if ((python).empty()) GTEST_SKIP() << "no python3 with NetworkX (scripts/install-deps.sh installs python3-networkx)"

// The example graphs, and one with everything a writer must escape, oriented, with a loop.
std::vector<std::unique_ptr<Graph>> sample_graphs() {
    std::vector<std::unique_ptr<Graph>> graphs;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_SAVED)) {
        if (entry.path().extension() != ".tgf") continue;
        graphs.push_back(make_graph());
        ImportReport report;
        EXPECT_EQ(LOADGRAPHFILE(*graphs.back(), entry.path().string(), report), IMPORT_LOADED) << entry.path();
    }
    graphs.push_back(build({1, 1,
                            {{"\"q\" \\", 40, 60}, {"a&b <c>", 300, 90}, {"caf\xc3\xa9", 120, 400}, {"caf\xe9\x01", 500, 420},
                             {"two\nlines", 560, 200}, {"", -20, -30}},
                            {{1, 2, 5}, {2, 3, -4}, {3, 4, 0}, {4, 4, 2}, {5, 1, 1}, {6, 5, 3}}}));
    return graphs;
}

class Clients : public ToolFolder {
protected:
    std::string file(const std::string& name) const { return folder + "/" + name; }
};

struct Centre {
    double x = 0;
    double y = 0;
};

// The centre of each node's shape in an SVG picture by Graphviz, by node name.
std::map<std::string, Centre> svg_centres(const std::string& svg) {
    std::map<std::string, Centre> centres;
    for (size_t at = svg.find("class=\"node\""); at != std::string::npos; at = svg.find("class=\"node\"", at + 1)) {
        const size_t title = svg.find("<title>", at) + 7;
        const std::string name = svg.substr(title, svg.find("</title>", title) - title);
        const size_t cx = svg.find("cx=\"", title) + 4;
        const size_t cy = svg.find("cy=\"", title) + 4;
        centres[name] = {std::stod(svg.substr(cx)), std::stod(svg.substr(cy))};
    }
    return centres;
}

// Positions equal to the graph's once shifted by one common offset (Graphviz moves a drawing
// to its own origin).
void expect_same_positions_but_shifted(const Graph& graph, const std::map<std::string, Centre>& centres) {
    ASSERT_EQ(centres.size(), static_cast<size_t>(graph.Nb_Vertices));
    const Centre first = centres.at("1");
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const Centre c = centres.at(std::to_string(i));
        EXPECT_NEAR(c.x - first.x, graph.Vertices[i].X - graph.Vertices[1].X, 1.0) << "vertex " << i;
        EXPECT_NEAR(c.y - first.y, graph.Vertices[i].Y - graph.Vertices[1].Y, 1.0) << "vertex " << i;
    }
}

TEST_F(Clients, GraphvizDrawsOurDotWithoutComplaint) {
    SKIP_WITHOUT_GRAPHVIZ();
    for (const auto& graph : sample_graphs()) {
        ASSERT_TRUE(SAVEDOTFILE(*graph, file("g.dot")));
        for (const std::string program : {"dot -Tsvg", "neato -n -Tsvg"}) {
            SCOPED_TRACE(program + " on a graph of " + std::to_string(graph->Nb_Vertices) + " vertices");
            const ToolRun r = run_command(folder, program + " " + shell_quoted(file("g.dot")));
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_NE(r.out.find("</svg>"), std::string::npos);
            // SVG's y points down as the canvas's does: the same picture, not its mirror image.
            if (program[0] == 'n') expect_same_positions_but_shifted(*graph, svg_centres(r.out));
        }
    }
}

// The same graph but for the layout: the vertices in any order, the arcs as a set.
void expect_same_graph_but_layout(const Graph& written, const Graph& read, const std::vector<int32_t>& slots) {
    ASSERT_EQ(read.Nb_Vertices, written.Nb_Vertices);
    EXPECT_EQ(read.Oriented, written.Oriented);
    EXPECT_EQ(read.Weighted, written.Weighted);
    for (int32_t i = 1; i <= read.Nb_Vertices; ++i) ASSERT_NE(slots[static_cast<size_t>(i)], 0) << read.Vertices[i].Value;
    using ArcKey = std::tuple<int32_t, int32_t, int32_t>;
    const auto arc_keys = [&](const Graph& graph, const std::vector<int32_t>* rename) {
        std::vector<ArcKey> keys;
        for (int32_t i = 1; i <= graph.Nb_Arcs; ++i) {
            int32_t from = graph.Arcs[i].From;
            int32_t to = graph.Arcs[i].To;
            if (rename) from = (*rename)[static_cast<size_t>(from)], to = (*rename)[static_cast<size_t>(to)];
            if (!graph.Oriented && to < from) std::swap(from, to);
            keys.emplace_back(from, to, graph.Arcs[i].Weight);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(arc_keys(read, &slots), arc_keys(written, nullptr));
}

// dot lays the graph out anew; neato keeps our pinned positions, shifted to its own origin. Whatever
// the program, every vertex comes back in its own slot with its own value, every arc with its weight:
// a pass through Graphviz renumbers nothing ("path from 3 to 8" still means the same towns).
TEST_F(Clients, OurDotReaderLoadsWhatGraphvizWrites) {
    SKIP_WITHOUT_GRAPHVIZ();
    for (const auto& graph : sample_graphs()) {
        ASSERT_TRUE(SAVEDOTFILE(*graph, file("g.dot")));
        for (const std::string program : {"dot", "neato", "neato -n"}) {
            SCOPED_TRACE(program + " on a graph of " + std::to_string(graph->Nb_Vertices) + " vertices");
            const ToolRun r = run_command(folder, program + " -Tdot " + shell_quoted(file("g.dot")) + " -o " +
                                                      shell_quoted(file("out.dot")));
            ASSERT_EQ(r.status, 0) << r.err;
            auto back = make_graph();
            ImportReport report;
            ASSERT_EQ(LOADDOTFILE(*back, file("out.dot"), report), IMPORT_LOADED) << report.Message;
            EXPECT_EQ(IMPORT_NOTES(report), "");
            std::vector<int32_t> same_slots(static_cast<size_t>(back->Nb_Vertices) + 1);
            for (int32_t i = 1; i <= back->Nb_Vertices; ++i) {
                same_slots[static_cast<size_t>(i)] = i;
                EXPECT_EQ(back->Vertices[i].Value, graph->Vertices[i].Value) << "slot " << i;
            }
            expect_same_graph_but_layout(*graph, *back, same_slots);
            if (program == "dot") continue;
            std::map<std::string, Centre> centres;
            for (int32_t i = 1; i <= back->Nb_Vertices; ++i)
                centres[std::to_string(i)] = {double(back->Vertices[i].X), double(back->Vertices[i].Y)};
            expect_same_positions_but_shifted(*graph, centres);
        }
    }
}

// The weights of our DOT are labels Graphviz draws: each edge of its picture shows its arc's weight.
TEST_F(Clients, GraphvizDrawsOurWeights) {
    SKIP_WITHOUT_GRAPHVIZ();
    for (const auto& graph : sample_graphs()) {
        if (graph->Weighted == 0) continue;
        SCOPED_TRACE("a graph of " + std::to_string(graph->Nb_Vertices) + " vertices");
        ASSERT_TRUE(SAVEDOTFILE(*graph, file("g.dot")));
        const ToolRun r = run_command(folder, "dot -Tsvg " + shell_quoted(file("g.dot")));
        ASSERT_EQ(r.status, 0) << r.err;
        std::multiset<std::string> drawn;
        for (size_t at = r.out.find("class=\"edge\""); at != std::string::npos; at = r.out.find("class=\"edge\"", at + 1)) {
            const size_t end = r.out.find("</g>", at);
            const size_t text = r.out.find("<text", at);
            ASSERT_LT(text, end) << "an edge without its weight";
            const size_t from = r.out.find('>', text) + 1;
            std::string weight = r.out.substr(from, r.out.find("</text>", from) - from);
            if (weight.rfind("&#45;", 0) == 0) weight.replace(0, 5, "-");  // SVG's minus sign
            drawn.insert(weight);
        }
        std::multiset<std::string> weights;
        for (int32_t i = 1; i <= graph->Nb_Arcs; ++i) weights.insert(std::to_string(graph->Arcs[i].Weight));
        EXPECT_EQ(drawn, weights);
    }
}

// One line per node and edge, sorted, as NetworkX reads the file: labels in hexadecimal UTF-8.
const char* NETWORKX_LISTING = R"(
import sys, networkx as nx
g = nx.read_graphml(sys.argv[1])
lines = ['directed' if g.is_directed() else 'undirected']
for n, d in g.nodes(data=True):
    lines.append('node %s %s %s %s' % (n, d['x'], d['y'], d.get('label', '').encode('utf-8').hex()))
for s, t, d in g.edges(data=True):
    if not g.is_directed(): s, t = sorted((s, t))
    lines.append('edge %s %s %s' % (s, t, d.get('weight', 1)))
print('\n'.join(sorted(lines)))
)";

std::string expected_listing(const Graph& graph) {
    std::vector<std::string> lines = {graph.Oriented ? "directed" : "undirected"};
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const Vertex& v = graph.Vertices[i];
        lines.push_back("node n" + std::to_string(i) + " " + std::to_string(v.X) + " " + std::to_string(v.Y) + " " +
                        hex_text(readable_value(v.Value)));
    }
    for (int32_t i = 1; i <= graph.Nb_Arcs; ++i) {
        std::string from = "n" + std::to_string(graph.Arcs[i].From);
        std::string to = "n" + std::to_string(graph.Arcs[i].To);
        if (!graph.Oriented && to < from) std::swap(from, to);
        lines.push_back("edge " + from + " " + to + " " + std::to_string(graph.Arcs[i].Weight));
    }
    std::sort(lines.begin(), lines.end());
    std::string listing;
    for (const std::string& line : lines) listing += (listing.empty() ? "" : "\n") + line;
    return listing + "\n";
}

TEST_F(Clients, NetworkxReadsOurGraphml) {
    const std::string python = python_with("networkx");
    SKIP_WITHOUT_NETWORKX(python);
    write("listing.py", NETWORKX_LISTING);
    for (const auto& graph : sample_graphs()) {
        SCOPED_TRACE("a graph of " + std::to_string(graph->Nb_Vertices) + " vertices");
        ASSERT_TRUE(SAVEGRAPHMLFILE(*graph, file("g.graphml")));
        const ToolRun r = run_command(folder, python + " " + shell_quoted(file("listing.py")) + " " + shell_quoted(file("g.graphml")));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected_listing(*graph));
    }
}

const char* NETWORKX_WRITER = R"(
import sys, networkx as nx
g = nx.DiGraph()
g.add_node('Paris', label='Paris', x=12.5, y=40.0)
g.add_node('Lyon', label='Lyon \u00e9', x=100, y=80)
g.add_node(3)
g.add_edge('Paris', 'Lyon', weight=2.5)
g.add_edge('Lyon', 3, weight=7)
g.add_edge(3, 'Paris')
g.add_edge('Lyon', 'Paris', weight=9)
nx.write_graphml(g, sys.argv[1])
if len(sys.argv) > 2:
    nx.nx_pydot.write_dot(g, sys.argv[2])
)";

void expect_networkx_graph(const Graph& graph, bool positions) {
    EXPECT_EQ(graph.Oriented, 1);
    EXPECT_EQ(graph.Weighted, 1);
    ASSERT_EQ(graph.Nb_Vertices, 3);
    EXPECT_EQ(graph.Vertices[1].Value, "Paris");
    EXPECT_EQ(graph.Vertices[2].Value, "Lyon \xc3\xa9");
    EXPECT_EQ(graph.Vertices[3].Value, "");
    if (positions) {
        EXPECT_EQ(graph.Vertices[1].X, 12);  // 12.5: halves to even
        EXPECT_EQ(graph.Vertices[1].Y, 40);
        EXPECT_EQ(graph.Vertices[2].X, 100);
    }
    ASSERT_EQ(graph.Nb_Arcs, 3);
    const Arc expected[] = {{1, 2, 2}, {2, 3, 7}, {3, 1, 1}};
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(graph.Arcs[i].From, expected[i - 1].From) << i;
        EXPECT_EQ(graph.Arcs[i].To, expected[i - 1].To) << i;
        EXPECT_EQ(graph.Arcs[i].Weight, expected[i - 1].Weight) << i;
    }
}

TEST_F(Clients, OurGraphmlReaderLoadsWhatNetworkxWrites) {
    const std::string python = python_with("networkx");
    SKIP_WITHOUT_NETWORKX(python);
    write("writer.py", NETWORKX_WRITER);
    const ToolRun r = run_command(folder, python + " " + shell_quoted(file("writer.py")) + " " + shell_quoted(file("nx.graphml")));
    ASSERT_EQ(r.status, 0) << r.err;
    auto graph = make_graph();
    ImportReport report;
    ASSERT_EQ(LOADGRAPHMLFILE(*graph, file("nx.graphml"), report), IMPORT_RANDOM_POSITIONS) << report.Message;
    EXPECT_EQ(report.Reverse_Arcs, 1);  // Lyon -> Paris after Paris -> Lyon
    EXPECT_EQ(report.Refused_Arcs, 1);
    expect_networkx_graph(*graph, true);
}

// NetworkX writes DOT through pydot (scripts/install-deps.sh installs python3-pydot).
TEST_F(Clients, OurDotReaderLoadsWhatNetworkxWrites) {
    const std::string python = python_with("pydot");
    if (python.empty() || python_with("networkx") != python) GTEST_SKIP() << "no python3 with NetworkX and pydot";
    write("writer.py", NETWORKX_WRITER);
    const ToolRun r = run_command(folder, python + " " + shell_quoted(file("writer.py")) + " " +
                                              shell_quoted(file("nx.graphml")) + " " + shell_quoted(file("nx.dot")));
    ASSERT_EQ(r.status, 0) << r.err;
    auto graph = make_graph();
    ImportReport report;
    ASSERT_NE(LOADDOTFILE(*graph, file("nx.dot"), report), IMPORT_REFUSED) << report.Message;
    expect_networkx_graph(*graph, false);
}

// Fifteen towns with fractional weights and a layout in the library's own units, written by NetworkX
// (GraphML and, through pydot, DOT) or igraph (GraphML); the towns, weights and layout listed after.
const char* TOWNS_WRITER = R"(
import sys
towns = ['Paris', 'Lyon', 'Nice', 'Lille', 'Brest', 'Dijon', 'Tours', 'Metz', 'Pau', 'Nancy', 'Caen', 'Reims',
         'Lens', 'Albi', 'S\u00e8te']
pairs = [(i, (i + 1) % 15) for i in range(15)] + [(0, 7), (3, 11)]
weights = [10 + i + (0.5 if i % 3 == 0 else 0) for i in range(len(pairs))]
if sys.argv[1] == 'networkx':
    import networkx as nx
    g = nx.Graph()
    g.add_nodes_from(towns)
    for (a, b), w in zip(pairs, weights): g.add_edge(towns[a], towns[b], weight=w)
    pos = nx.spring_layout(g, seed=3)
    for t in towns: g.nodes[t]['x'], g.nodes[t]['y'] = (float(c) for c in pos[t])
    nx.write_graphml(g, sys.argv[2])
    nx.nx_pydot.write_dot(g, sys.argv[3])
    layout = [pos[t] for t in towns]
else:
    import igraph as ig
    g = ig.Graph(n=15, edges=pairs)
    g.vs['name'] = towns
    g.es['weight'] = weights
    layout = list(g.layout_circle())
    g.vs['x'] = [p[0] for p in layout]
    g.vs['y'] = [p[1] for p in layout]
    g.write_graphml(sys.argv[2])
for t, p in zip(towns, layout): print('node', t.encode('utf-8').hex(), float(p[0]), float(p[1]))
for (a, b), w in zip(pairs, weights): print('edge', a + 1, b + 1, w)
)";

// A value as the import cuts it: at most 10 bytes, never half a UTF-8 character.
std::string cut_for_test(const std::string& name) {
    size_t end = std::min<size_t>(name.size(), 10);
    while (end < name.size() && end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
    return name.substr(0, end);
}

struct Towns {
    std::vector<std::string> names;
    std::vector<std::pair<double, double>> layout;
    std::vector<std::tuple<int32_t, int32_t, double>> arcs;
};

Towns towns_listed(const std::string& listing) {
    Towns towns;
    std::istringstream in(listing);
    std::string kind;
    while (in >> kind) {
        if (kind == "node") {
            std::string hex;
            double x = 0, y = 0;
            in >> hex >> x >> y;
            std::string name;
            EXPECT_TRUE(bytes_from_hex(hex, name));
            towns.names.push_back(name);
            towns.layout.emplace_back(x, y);
        } else {
            int32_t from = 0, to = 0;
            double weight = 0;
            in >> from >> to >> weight;
            towns.arcs.emplace_back(from, to, weight);
        }
    }
    return towns;
}

// The towns by name in the order written, the weights rounded (and counted), the layout fitted
// into the canvas by one scale when it is in the file.
void expect_towns(const Graph& graph, const ImportReport& report, const Towns& towns, bool layout) {
    ASSERT_EQ(graph.Nb_Vertices, 15);
    for (int32_t i = 1; i <= 15; ++i) EXPECT_EQ(graph.Vertices[i].Value, cut_for_test(towns.names[static_cast<size_t>(i - 1)]));
    // As a set: NetworkX writes a node's edges together; igraph keeps the smaller end first.
    std::multiset<std::tuple<int32_t, int32_t, int32_t>> read, written;
    for (int32_t i = 1; i <= graph.Nb_Arcs; ++i) {
        const Arc& arc = graph.Arcs[i];
        read.emplace(std::min(arc.From, arc.To), std::max(arc.From, arc.To), arc.Weight);
    }
    int32_t rounded = 0;
    for (const auto& [from, to, weight] : towns.arcs) {
        written.emplace(std::min(from, to), std::max(from, to), static_cast<int32_t>(std::nearbyint(weight)));  // halves to even
        if (weight != std::floor(weight)) ++rounded;
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(report.Weights_Rounded, rounded);
    EXPECT_EQ(report.Positions_Mapped, layout);
    if (!layout) return;
    // One scale for both axes, y as it was: each vertex where the layout puts it, relative to the first.
    double low_x = INFINITY, high_x = -INFINITY, low_X = INFINITY, high_X = -INFINITY;
    for (int32_t i = 1; i <= 15; ++i) {
        low_x = std::min(low_x, towns.layout[static_cast<size_t>(i - 1)].first);
        high_x = std::max(high_x, towns.layout[static_cast<size_t>(i - 1)].first);
        low_X = std::min<double>(low_X, graph.Vertices[i].X);
        high_X = std::max<double>(high_X, graph.Vertices[i].X);
    }
    const double scale = (high_X - low_X) / (high_x - low_x);
    EXPECT_GT(scale, 50);  // no longer a few pixels
    for (int32_t i = 2; i <= 15; ++i) {
        const auto& p = towns.layout[static_cast<size_t>(i - 1)];
        EXPECT_NEAR(graph.Vertices[i].X - graph.Vertices[1].X, (p.first - towns.layout[0].first) * scale, 2.5) << i;  // each end and the scale rounded to pixels
        EXPECT_NEAR(graph.Vertices[i].Y - graph.Vertices[1].Y, (p.second - towns.layout[0].second) * scale, 2.5) << i;  // each end and the scale rounded to pixels
        EXPECT_GE(graph.Vertices[i].X, 0);
        EXPECT_LE(graph.Vertices[i].X, Canvas_Width);
        EXPECT_GE(graph.Vertices[i].Y, 0);
        EXPECT_LE(graph.Vertices[i].Y, Canvas_Height);
    }
}

TEST_F(Clients, TownsWrittenByNetworkxKeepTheirNamesWeightsAndLayout) {
    const std::string python = python_with("pydot");
    if (python.empty() || python_with("networkx") != python) GTEST_SKIP() << "no python3 with NetworkX and pydot";
    write("towns.py", TOWNS_WRITER);
    const ToolRun r = run_command(folder, python + " " + shell_quoted(file("towns.py")) + " networkx " +
                                              shell_quoted(file("towns.graphml")) + " " + shell_quoted(file("towns.dot")));
    ASSERT_EQ(r.status, 0) << r.err;
    const Towns towns = towns_listed(r.out);
    for (const std::string name : {"towns.graphml", "towns.dot"}) {
        SCOPED_TRACE(name);
        auto graph = make_graph();
        ImportReport report;
        ASSERT_NE(LOADGRAPHFILE(*graph, file(name), report), IMPORT_REFUSED) << report.Message;
        EXPECT_EQ(report.Refused_Arcs, 0);
        expect_towns(*graph, report, towns, name == "towns.graphml");
    }
}

TEST_F(Clients, TownsWrittenByIgraphKeepTheirNamesWeightsAndLayout) {
    const std::string python = python_with("igraph");
    if (python.empty()) GTEST_SKIP() << "no python3 with igraph (scripts/install-deps.sh installs python3-igraph)";
    write("towns.py", TOWNS_WRITER);
    const ToolRun r = run_command(folder, python + " " + shell_quoted(file("towns.py")) + " igraph " +
                                              shell_quoted(file("towns.graphml")));
    ASSERT_EQ(r.status, 0) << r.err;
    auto graph = make_graph();
    ImportReport report;
    ASSERT_EQ(LOADGRAPHFILE(*graph, file("towns.graphml"), report), IMPORT_LOADED) << report.Message;
    expect_towns(*graph, report, towns_listed(r.out), true);
}

// igraph reads our GraphML as NetworkX does: the same listing.
const char* IGRAPH_LISTING = R"(
import sys, warnings, igraph as ig
warnings.simplefilter('ignore')  # it leaves out yEd's graphics, saying so
g = ig.Graph.Read_GraphML(sys.argv[1])
lines = ['directed' if g.is_directed() else 'undirected']
attributes = g.es.attributes()
for v in g.vs:
    lines.append('node %s %d %d %s' % (v['id'], v['x'], v['y'], (v['label'] or '').encode('utf-8').hex()))
for e in g.es:
    s, t = g.vs[e.source]['id'], g.vs[e.target]['id']
    if not g.is_directed(): s, t = sorted((s, t))
    w = e['weight'] if 'weight' in attributes else None
    lines.append('edge %s %s %d' % (s, t, 1 if w is None or w != w else w))
print('\n'.join(sorted(lines)))
)";

TEST_F(Clients, IgraphReadsOurGraphml) {
    const std::string python = python_with("igraph");
    if (python.empty()) GTEST_SKIP() << "no python3 with igraph (scripts/install-deps.sh installs python3-igraph)";
    write("listing.py", IGRAPH_LISTING);
    for (const auto& graph : sample_graphs()) {
        SCOPED_TRACE("a graph of " + std::to_string(graph->Nb_Vertices) + " vertices");
        ASSERT_TRUE(SAVEGRAPHMLFILE(*graph, file("g.graphml")));
        const ToolRun r = run_command(folder, python + " " + shell_quoted(file("listing.py")) + " " + shell_quoted(file("g.graphml")));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected_listing(*graph));
    }
}

}  // namespace
