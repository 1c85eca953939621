// Inside the layout module: one run of a Graphviz engine on our graph.
#pragma once

#include <string>

#include "layout/fit_canvas.h"
#include "layout/layout.h"

struct Graph;

// Lays out graph's vertices and arcs with engine, every vertex a square of node_side points.
// On success points[1..Nb_Vertices] hold the centres (points must have room for them); otherwise
// false with Graphviz's message in error.
bool RUN_GRAPHVIZ(const Graph& graph, LayoutEngine engine, double node_side, LayoutPoint* points,
                  std::string& error);
