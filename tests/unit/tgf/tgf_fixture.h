// Scratch folders and small helpers shared by the graph-file tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"

namespace tgf_test {

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class TgfFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-tgf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    // Writes the TGF text (and the coordinates text unless it is null) and loads it into graph.
    int32_t load_text(Graph& graph, const std::string& tgf, const char* coordinates = nullptr,
                      int32_t mode = 1) {
        const std::string name = path("g.tgf");
        write_bytes(name, tgf);
        std::filesystem::remove(name + ".Coord");
        if (coordinates) write_bytes(name + ".Coord", coordinates);
        return LOADTGFFILE(graph, name, mode);
    }

    std::string folder;
};

// Vertices, flags and arcs as the files carry them (matrices and Floyd tables are derived data).
inline void expect_same_graph(const Graph& a, const Graph& b) {
    ASSERT_EQ(a.Nb_Vertices, b.Nb_Vertices);
    ASSERT_EQ(a.Nb_Arcs, b.Nb_Arcs);
    EXPECT_EQ(a.Oriented, b.Oriented);
    EXPECT_EQ(a.Weighted, b.Weighted);
    for (int32_t i = 1; i <= a.Nb_Vertices; ++i) {
        EXPECT_EQ(a.Vertices[i].ID, b.Vertices[i].ID) << "slot " << i;
        EXPECT_EQ(a.Vertices[i].X, b.Vertices[i].X) << "slot " << i;
        EXPECT_EQ(a.Vertices[i].Y, b.Vertices[i].Y) << "slot " << i;
        EXPECT_EQ(a.Vertices[i].Value, b.Vertices[i].Value) << "slot " << i;
    }
    for (int32_t i = 1; i <= a.Nb_Arcs; ++i) {
        EXPECT_EQ(a.Arcs[i].From, b.Arcs[i].From) << "arc " << i;
        EXPECT_EQ(a.Arcs[i].To, b.Arcs[i].To) << "arc " << i;
        EXPECT_EQ(a.Arcs[i].Weight, b.Arcs[i].Weight) << "arc " << i;
    }
}

// A graph that no file in the tests produces, to see that a failed load leaves it alone.
inline std::unique_ptr<Graph> marker_graph() {
    auto graph = make_graph();
    graph->Nb_Vertices = 2;
    graph->Vertices[1] = Vertex{7, 8, 1, "marker", {}};
    graph->Vertices[2] = Vertex{9, 10, 2, "", {}};
    graph->Oriented = 1;
    ADDARCTOGRAPH(*graph, 2, 1, 42);
    return graph;
}

}  // namespace tgf_test
