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

// FIT_TO_CANVAS for a drawing on a grid (whole-number points) that must keep exactly what crosses
// what: scaled by the largest whole number that fits, and shifted by whole pixels, so every point
// lands exactly where the scaled drawing has it (rounding each point on its own could let an arc
// touch a vertex or another arc). When even scale 1 does not fit, as FIT_TO_CANVAS.
void FIT_GRID_TO_CANVAS(Graph& graph, const LayoutPoint* points, int32_t count, int32_t width, int32_t height,
                        int32_t margin);
