// Inside the layout module: positions from Graphviz scaled into the canvas.
#pragma once

#include <cstdint>

struct Graph;

// A vertex's centre as Graphviz gives it: in points, y up.
struct LayoutPoint {
    double X = 0;
    double Y = 0;
};

// Sets X and Y of graph's slots 1..count from points[1..count]: scaled alike in both directions so
// the centres span as much of the room inside the margin as they can, centred in the other
// direction, y flipped to point down, rounded to the nearest pixel. The caller makes sure there is
// room: width and height both larger than twice the margin.
void FIT_TO_CANVAS(Graph& graph, const LayoutPoint* points, int32_t count, int32_t width, int32_t height,
                   int32_t margin);
