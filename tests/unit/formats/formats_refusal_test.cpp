// Files the readers refuse, each with a message that says why, leaving the caller's graph as it was;
// and what a refusal must not leave behind in Graphviz's parser for the next file.
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "formats/import_graph.h"
#include "formats_fixture.h"

using formats_test::FormatFiles;
using tgf_test::expect_same_graph;
using tgf_test::marker_graph;

namespace {

std::string nodes(int count, const char* separator) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "n" + std::to_string(i) + separator;
    return text;
}

std::string dot_edges(int count) {
    std::string text = "graph { ";
    for (int i = 1; i <= count; ++i) text += "a -- b; ";
    return text + "}";
}

std::string graphml(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
           "<graph edgedefault=\"undirected\">\n" + body + "</graph>\n</graphml>\n";
}

std::string graphml_nodes(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "<node id=\"n" + std::to_string(i) + "\"/>";
    return text;
}

std::string graphml_edges(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "<edge source=\"n1\" target=\"n" + std::to_string(i) + "\"/>";
    return text;
}

struct RefusalCase {
    const char* file;
    std::string bytes;
    std::string message;  // a part of the message
};

TEST_F(FormatFiles, BadFilesAreRefusedWithTheirReason) {
    const std::string big = "graph { a [label=\"" + std::string(IMPORT_FILE_LIMIT, 'x') + "\"] }";
    const std::vector<RefusalCase> cases = {
        {"syntax.dot", "graph {\n  a -- b\n  a -- -- c\n}\n", "syntax error in line 3 near '--'"},
        {"quote.dot", "graph {\n a [label=\"never closed\n]\n}", "syntax error in line 2 scanning a quoted string"},
        {"empty.dot", "", "no graph in the file"},
        {"comment.dot", "/* only a comment */", "no graph in the file"},
        {"two.gv", "graph { a } digraph { b }", "more than one graph"},
        {"trailing.dot", "graph { a }\n}", "syntax error in line 2"},
        {"nodes.dot", "graph { " + nodes(151, "; ") + "}", "151 vertices: at most 150 (MAX_VERTEX)"},
        {"edges.dot", dot_edges(201), "201 arcs: at most 200 (MAX_ARC)"},
        {"nul.dot", std::string("graph {\n a\0 }", 13), "NUL byte in line 2"},
        {"big.dot", big, "file larger than 1024 KiB"},
        {"syntax.graphml", "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n</graphml>", "XML error in line 4"},
        {"empty.graphml", "", "XML error in line 1"},
        {"root.graphml", "<gexf><graph/></gexf>", "root element is not <graphml>"},
        {"nograph.graphml", "<graphml><key id=\"d0\"/></graphml>", "no <graph> element"},
        {"nodes.graphml", graphml(graphml_nodes(151)), "151 vertices: at most 150 (MAX_VERTEX)"},
        {"edges.graphml", graphml(graphml_nodes(2) + graphml_edges(201)), "201 arcs: at most 200 (MAX_ARC)"},
        {"twice.graphml", graphml("<node id=\"a\"/><node id=\"b\"/><node id=\"a\"/>"), "node id \"a\" given twice"},
        {"nul.graphml", graphml(std::string("<node id=\"\0\"/>", 13)), "NUL byte in line 4"},
        {"type.txt", "1\r\n#\r\n", "unknown file type"},
        {"bad.tgf", "1\r\n", "Not a valid TGF File"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.file);
        auto graph = marker_graph();
        ImportReport report;
        report.Refused_Arcs = 9;
        report.Random_Positions = true;
        EXPECT_EQ(load_bytes(*graph, c.file, c.bytes, report), IMPORT_REFUSED);
        EXPECT_EQ(report.Code, IMPORT_REFUSED);
        EXPECT_NE(report.Message.find(c.message), std::string::npos) << report.Message;
        EXPECT_EQ(report.Refused_Arcs, 0);
        EXPECT_FALSE(report.Random_Positions);
        expect_same_graph(*marker_graph(), *graph);
    }
}

struct Usage {
    double seconds = 0;  // processor time, user and system
    long peak_kib = 0;   // the process's largest resident size so far
};

Usage usage_now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            usage.ru_maxrss};
}

std::string group(const char* prefix, int from, int to) {
    std::string text = "{";
    for (int i = from; i <= to; ++i) text += " " + std::string(prefix) + std::to_string(i);
    return text + " }";
}

// Up to a megabyte of the same statement, after the head.
std::string repeated(const std::string& statement, const std::string& head = "") {
    std::string text = "graph {\n" + head + "\n";
    while (text.size() + statement.size() < IMPORT_FILE_LIMIT - 8) text += statement + "\n";
    return text + "}\n";
}

// Graphviz's parser builds every pair of a group edge before it returns: a 34 KB file of two groups
// of 3000 took 20 s and 2 GB, a megabyte of group edges between 150 nodes minutes and 5 GB. Each
// is refused within a second and a few megabytes, measured by the process's own clock and memory.
TEST_F(FormatFiles, GroupEdgesBeyondTheLimitsAreRefusedBeforeGraphvizBuildsThem) {
    const std::string all = group("n", 1, 150);
    const std::vector<RefusalCase> cases = {
        {"groups.dot", "graph { " + group("a", 1, 3000) + " -- " + group("b", 1, 3000) + " }", "6000 vertices: at most 150"},
        {"repeated.dot", repeated(all + " -- " + all), "arcs: at most 200 (MAX_ARC)"},
        {"subgraphs.dot", repeated("subgraph s " + group("n", 1, 75) + " -- subgraph t " + group("n", 76, 150)),
         "arcs: at most 200 (MAX_ARC)"},
        {"named.dot", repeated("subgraph s -- subgraph s", "subgraph s " + all), "arcs: at most 200 (MAX_ARC)"},
        {"nested.dot", repeated("{ { subgraph { " + all + " } } } -- n1"), "arcs: at most 200 (MAX_ARC)"},
        {"chained.dot", "graph { a -- " + group("n", 1, 148) + " -- b }", "296 arcs: at most 200 (MAX_ARC)"},
        {"strict.dot", "strict graph { " + all + " -- " + all + " }", "22500 arcs: at most 200 (MAX_ARC)"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.file);
        auto graph = marker_graph();
        ImportReport report;
        tgf_test::write_bytes(path(c.file), c.bytes);
        const Usage before = usage_now();
        EXPECT_EQ(LOADGRAPHFILE(*graph, path(c.file), report), IMPORT_REFUSED);
        const Usage after = usage_now();
        EXPECT_LT(after.seconds - before.seconds, 1.0);
        EXPECT_LT(after.peak_kib - before.peak_kib, 32 * 1024);
        EXPECT_NE(report.Message.find(c.message), std::string::npos) << report.Message;
        expect_same_graph(*marker_graph(), *graph);
    }
}

TEST_F(FormatFiles, WhatCannotBeOpenedIsToldApart) {
    std::filesystem::create_directory(path("folder.dot"));
    for (const std::string name : {"missing.dot", "missing.graphml", "missing.tgf", "folder.dot"}) {
        SCOPED_TRACE(name);
        auto graph = marker_graph();
        ImportReport report;
        EXPECT_EQ(LOADGRAPHFILE(*graph, path(name), report), IMPORT_CANNOT_OPEN);
        EXPECT_EQ(report.Message, name == "folder.dot" ? "Is a directory" : "No such file or directory");
        expect_same_graph(*marker_graph(), *graph);
    }
}

// Graphviz's parser keeps the rest of a file and, after a stack overflow, a broken scanner for the
// next call: each file must still be read alone.
TEST_F(FormatFiles, EachDotFileIsReadAloneWhateverCameBefore) {
    std::string deep = "graph { ";
    for (int i = 0; i < 20000; ++i) deep += "{ ";
    const std::vector<std::string> before = {
        deep, "graph { a [label=\"unterminated", "graph { a /* unterminated", "graph { a [label=<b", "graph { x } graph { y }",
        "graph { x }\ngraph { y } z",
    };
    // A complete graph, then text that ends inside a string, a comment or a label: the graph is read,
    // and the scanner was left inside.
    const std::vector<std::string> read_before = {"graph{r}\"", "graph{r}/*", "graph{r}<"};
    std::vector<std::string> all = before;
    all.insert(all.end(), read_before.begin(), read_before.end());
    for (const std::string& text : all) {
        SCOPED_TRACE(text.substr(0, 40));
        auto graph = make_graph();
        ImportReport report;
        const bool refused = std::find(before.begin(), before.end(), text) != before.end();
        EXPECT_EQ(load_bytes(*graph, "before.dot", text, report), refused ? IMPORT_REFUSED : IMPORT_RANDOM_POSITIONS);
        EXPECT_EQ(report.Message.empty(), !refused);
        ASSERT_EQ(load_bytes(*graph, "after.dot", "graph { p -- q [weight=3] }", report), IMPORT_RANDOM_POSITIONS)
            << report.Message;
        EXPECT_EQ(graph->Nb_Vertices, 2);
        EXPECT_EQ(graph->Nb_Arcs, 1);
        EXPECT_EQ(graph->Arcs[1].Weight, 3);
    }
}

}  // namespace
