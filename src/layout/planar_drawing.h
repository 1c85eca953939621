// Inside the layout module: the planar drawing, a straight-line drawing without crossings.
#pragma once

#include <string>

#include "layout/fit_canvas.h"

struct Graph;

// On a planar graph, points[1..Nb_Vertices] get the places of a drawing in which no two arcs cross
// (points must have room for them), in grid units, y up. Otherwise false with the reason in error.
bool PLANAR_DRAWING(const Graph& graph, LayoutPoint* points, std::string& error);
