// The view between graph coordinates (the vertices' X and Y) and the canvas: canvas = graph * Scale
// + Offset, in pixels. It moves positions only: vertex squares, line widths and text keep their
// pixel size at any zoom. The identity view (scale 1, no offset) is the canvas as it always was.
#pragma once

#include <cstdint>
#include <span>

struct Graph;

struct View {
    double Scale = 1.0;
    double Offset_X = 0.0;
    double Offset_Y = 0.0;
};

constexpr double VIEW_MIN_SCALE = 0.1;
constexpr double VIEW_MAX_SCALE = 10.0;

// A point of the canvas, in pixels, not rounded.
struct CanvasPoint {
    double X = 0.0;
    double Y = 0.0;
};

// A point of the graph, as vertices hold it.
struct GraphPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

CanvasPoint graph_to_canvas(const View& view, double x, double y);

// The graph point under a canvas point, each coordinate rounded to the nearest integer (halves to
// even) and kept within the 32-bit range.
GraphPoint canvas_to_graph(const View& view, double x, double y);

// Sets the scale, kept within VIEW_MIN_SCALE..VIEW_MAX_SCALE; a scale that is not a number changes
// nothing.
void set_view_scale(View& view, double scale);

// Sets the scale as set_view_scale does, moving the offset so that the graph point under the canvas
// point (x, y) stays under it.
void zoom_view(View& view, double scale, double x, double y);

// The view that shows every point inside a canvas of width x height, at least margin pixels from
// each edge (room for the labels), as large as that allows and centred. The scale stays within
// VIEW_MIN_SCALE..VIEW_MAX_SCALE, so points too far apart for the canvas overflow it evenly; points
// that spread in neither direction are shown at scale 1. No points: the identity view.
View fit_view(std::span<const GraphPoint> points, int32_t width, int32_t height, double margin);

// fit_view for the vertices in use.
View fit_graph_view(const Graph& graph, int32_t width, int32_t height, double margin);
