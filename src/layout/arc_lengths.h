// Inside the layout module: the arcs' weights as the lengths the spring engines aim for.
#pragma once

struct Graph;

// length[i] for arc slots 1..Nb_Arcs: base_length times the arc's weight over the median positive
// weight of the graph's arcs (loops left out), kept between a quarter and four times base_length so
// that one huge, zero or negative weight cannot squash the rest of the picture. False, and nothing
// written, when no arc has a positive weight.
bool ARC_LENGTHS(const Graph& graph, double base_length, double* length);
