// Files nobody here wrote: Graphviz's own sample graphs (Debian's graphviz-doc, installed by
// scripts/install-deps.sh). Every one imports, quickly and whole; each vertex carries the name that
// Graphviz's gvpr reports for its node; and our count of a file before Graphviz parses it agrees
// with what Graphviz then builds.
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

#include "formats/dot_parse.h"
#include "formats/dot_prescan.h"
#include "formats/graph_file.h"
#include "formats/import_graph.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"
#include "tool_runner.h"

namespace {

const char* const SAMPLES = "/usr/share/doc/graphviz";

struct Sample {
    std::string name;  // as packaged, for messages
    std::string path;  // readable DOT text (a .gz is unpacked first)
};

class Samples : public ToolFolder {
protected:
    // Every sample graph, unpacked into the folder where Debian ships it compressed.
    std::vector<Sample> samples() {
        std::vector<Sample> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SAMPLES)) {
            const std::string path = entry.path().string();
            const bool packed = path.ends_with(".gv.gz");
            if (!path.ends_with(".gv") && !packed) continue;
            Sample sample{entry.path().filename().string(), path};
            if (packed) {
                sample.path = folder + "/" + std::to_string(found.size()) + ".gv";
                const ToolRun r = run_command(folder, "gzip -dc " + shell_quoted(path));
                EXPECT_EQ(r.status, 0) << path;
                write(std::to_string(found.size()) + ".gv", r.out);
            }
            found.push_back(sample);
        }
        std::sort(found.begin(), found.end(), [](const Sample& a, const Sample& b) { return a.name < b.name; });
        return found;
    }
};

#define SKIP_WITHOUT_SAMPLES()                           \
    if (!std::filesystem::is_directory(SAMPLES))         \
    GTEST_SKIP() << "no " << SAMPLES << " (scripts/install-deps.sh installs graphviz-doc)"

struct GvprNode {
    std::string name;
    std::string label;  // as the file gives it, "" when it gives none
};

// The nodes in Graphviz's order, as gvpr lists them.
std::vector<GvprNode> gvpr_nodes(const std::string& folder, const std::string& path) {
    const ToolRun r = run_command(folder, "gvpr 'N { printf(\"%s\\037%s\\036\", $.name, $.label) }' " + shell_quoted(path));
    EXPECT_EQ(r.status, 0) << path << r.err;
    std::vector<GvprNode> nodes;
    size_t at = 0;
    for (size_t end = r.out.find('\036'); end != std::string::npos; at = end + 1, end = r.out.find('\036', at)) {
        const std::string line = r.out.substr(at, end - at);
        const size_t separator = line.find('\037');
        nodes.push_back({line.substr(0, separator), line.substr(separator + 1)});
    }
    return nodes;
}

// At most 10 bytes, never half a UTF-8 character.
std::string cut(const std::string& name) {
    if (name.size() <= VALUE_LIMIT) return name;
    size_t end = VALUE_LIMIT;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
    return name.substr(0, end);
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(Samples, EveryGraphvizSampleImportsWithTheNamesGraphvizReports) {
    SKIP_WITHOUT_SAMPLES();
    const std::vector<Sample> all = samples();
    ASSERT_GE(all.size(), 60u);
    int32_t named = 0;
    int32_t expected_named = 0;
    for (const Sample& sample : all) {
        SCOPED_TRACE(sample.name);
        auto graph = make_graph();
        ImportReport report;
        const double before = cpu_seconds();
        const int32_t code = LOADGRAPHFILE(*graph, sample.path, report);
        EXPECT_LT(cpu_seconds() - before, 1.0);
        ASSERT_TRUE(code == IMPORT_LOADED || code == IMPORT_RANDOM_POSITIONS) << report.Message;

        const std::vector<GvprNode> nodes = gvpr_nodes(folder, sample.path);
        ASSERT_EQ(nodes.size(), static_cast<size_t>(graph->Nb_Vertices));
        // Nodes named 1..n keep their numbers; the others take theirs in Graphviz's order.
        std::vector<int32_t> numbers;
        for (const GvprNode& node : nodes) numbers.push_back(number_of_name(node.name));
        const std::vector<int32_t> slots = slots_of_numbers(numbers);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const GvprNode& node = nodes[i];
            const std::string& value = graph->Vertices[slots[i]].Value;
            const bool by_name = node.label.empty() || node.label == "\\N";
            if (by_name && numbers[i] == slots[i]) {
                EXPECT_EQ(value, "") << node.name;
                continue;
            }
            ++expected_named;
            if (by_name) {
                EXPECT_EQ(value, cut(node.name)) << node.name;
            }
            if (!value.empty()) ++named;
        }
    }
    // Every vertex whose node has a name or a label of its own shows one.
    EXPECT_EQ(named, expected_named);
    EXPECT_GT(named, 1500);
}

// The count taken before parsing is what Graphviz builds (no more in a strict graph, which merges
// repeated edges), so that files within our limits are never refused for it.
TEST_F(Samples, CountBeforeParsingAgreesWithGraphviz) {
    SKIP_WITHOUT_SAMPLES();
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const std::string text = read_file(sample.path);
        std::string error;
        Agraph_t* graph = parse_dot_text(text, error);
        ASSERT_NE(graph, nullptr) << error;
        const DotEstimate estimate = ESTIMATEDOTGRAPH(text);
        EXPECT_EQ(estimate.Vertices, agnnodes(graph));
        if (agisstrict(graph)) {
            EXPECT_GE(estimate.Arcs, agnedges(graph));
        } else {
            EXPECT_EQ(estimate.Arcs, agnedges(graph));
        }
        agclose(graph);
    }
}

}  // namespace
