// Whole-record comparison for tests of procedures that replace a graph's contents: the expected graph
// is a fresh graph holding only the vertices, arcs, flags and counts, with Adjacent and Weights built
// by their procedures, so any stale slot, cell or Floyd entry left in the graph under test shows.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

inline std::unique_ptr<Graph> clean_copy(const Graph& graph) {
    auto clean = make_graph();
    clean->Nb_Vertices = graph.Nb_Vertices;
    clean->Nb_Arcs = graph.Nb_Arcs;
    clean->Oriented = graph.Oriented;
    clean->Weighted = graph.Weighted;
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        Vertex& vertex = clean->Vertices[i];
        vertex.X = graph.Vertices[i].X;
        vertex.Y = graph.Vertices[i].Y;
        vertex.ID = graph.Vertices[i].ID;
        vertex.Value = graph.Vertices[i].Value;
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a) clean->Arcs[a] = graph.Arcs[a];
    CALCADJACENTMATRIX(*clean, 0);
    CALCWEIGHTMATRIX(*clean, 0);
    return clean;
}

// Every field of every slot, used or not, and the four matrices whole.
inline void expect_same_record(const Graph& actual, const Graph& expected) {
    EXPECT_EQ(actual.Nb_Vertices, expected.Nb_Vertices);
    EXPECT_EQ(actual.Nb_Arcs, expected.Nb_Arcs);
    EXPECT_EQ(actual.Oriented, expected.Oriented);
    EXPECT_EQ(actual.Weighted, expected.Weighted);
    for (int32_t i = 0; i <= MAX_VERTEX; ++i) {
        const Vertex& a = actual.Vertices[i];
        const Vertex& e = expected.Vertices[i];
        EXPECT_TRUE(a.X == e.X && a.Y == e.Y && a.ID == e.ID && a.Value == e.Value)
            << "vertex slot " << i << ": (" << a.X << ", " << a.Y << ", " << a.ID << ", \"" << a.Value
            << "\") expected (" << e.X << ", " << e.Y << ", " << e.ID << ", \"" << e.Value << "\")";
        EXPECT_EQ(std::memcmp(a.Floyd_Pred, e.Floyd_Pred, sizeof a.Floyd_Pred), 0) << "Floyd table of slot " << i;
    }
    for (int32_t s = 0; s <= MAX_ARC; ++s) {
        const Arc& a = actual.Arcs[s];
        const Arc& e = expected.Arcs[s];
        EXPECT_TRUE(a.From == e.From && a.To == e.To && a.Weight == e.Weight) << "arc slot " << s;
    }
    EXPECT_EQ(std::memcmp(actual.Adjacent, expected.Adjacent, sizeof actual.Adjacent), 0) << "Adjacent";
    EXPECT_EQ(std::memcmp(actual.Weights, expected.Weights, sizeof actual.Weights), 0) << "Weights";
    EXPECT_EQ(std::memcmp(actual.Incident, expected.Incident, sizeof actual.Incident), 0) << "Incident";
    EXPECT_EQ(std::memcmp(actual.Product, expected.Product, sizeof actual.Product), 0) << "Product";
}
