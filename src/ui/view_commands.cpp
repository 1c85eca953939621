#include "ui/view_commands.h"

#include <algorithm>

#include "app/state.h"
#include "core/number.h"
#include "render/frame.h"
#include "view/view.h"

namespace {

void zoom_about(double factor, double x, double y) { zoom_view(Canvas_View, Canvas_View.Scale * factor, x, y); }

void zoom_about_centre(double factor) { zoom_about(factor, Canvas_Width / 2.0, Canvas_Height / 2.0); }

// A vertex whose square and labels all show on the canvas at the actual size: the slot's number
// from a quarter radius and 6 pixels left of the centre, 3 radii and 2 pixels above it, 12 pixels a
// digit and 13 high; the value centred 10 pixels below it at 12 pixels a character.
bool shows_whole(const Vertex& vertex, int32_t slot) {
    const double radius = Vertex_Radius;
    double left = vertex.X - 1.0 - radius, right = vertex.X - 1.0 + radius;
    double top = vertex.Y - 1.0 - radius, bottom = vertex.Y - 1.0 + radius;
    if (Show_Vertex_ID == 1) {
        const double x = vertex.X - radius / 4.0 - 6.0;
        left = std::min(left, x);
        right = std::max(right, x + 12.0 * static_cast<double>(decimal_text(slot).size()));
        top = std::min(top, vertex.Y - 3.0 * radius - 2.0);
    }
    if (Show_Vertices_Value == 1.0f && !vertex.Value.empty()) {
        const double half = 6.0 * static_cast<double>(vertex.Value.size());
        left = std::min(left, vertex.X - half);
        right = std::max(right, vertex.X + half);
        bottom = std::max(bottom, vertex.Y + 23.0);
    }
    return left >= 0 && top >= 0 && right <= Canvas_Width && bottom <= Canvas_Height;
}

}  // namespace

void WHEEL(int32_t steps, int32_t x, int32_t y, const std::string& status) {
    const bool shift = status.size() > 0 && status[0] == 'S';
    const bool control = status.size() > 1 && status[1] == 'C';
    if (control) {
        // About the pointer, placed as the button callbacks place it.
        double factor = 1.0;
        for (int32_t k = 0; k < std::min(std::abs(steps), 50); ++k) factor *= steps > 0 ? ZOOM_STEP : 1.0 / ZOOM_STEP;
        zoom_about(factor, x - 2, y + 2);
    } else if (shift) {
        Canvas_View.Offset_X += SCROLL_STEP * steps;
    } else {
        Canvas_View.Offset_Y += SCROLL_STEP * steps;
    }
}

void ZOOMIN_ONCLICK() { zoom_about_centre(ZOOM_STEP); }
void ZOOMOUT_ONCLICK() { zoom_about_centre(1.0 / ZOOM_STEP); }
void ACTUALSIZE_ONCLICK() { Canvas_View = View{}; }
void FITGRAPH_ONCLICK() { fit_view_to_graph(); }

int32_t label_margin() {
    // The slot's number sits 3 radii and 2 pixels above the centre and is 13 pixels high.
    int32_t margin = 3 * Vertex_Radius + 16;
    if (Show_Vertices_Value == 1.0f) {
        // A value starts 6 pixels per character left of the centre, 10 below it.
        size_t longest = 0;
        for (int32_t i = 1; i <= used_vertices(Work_Graph); ++i)
            longest = std::max(longest, Work_Graph.Vertices[i].Value.size());
        margin = std::max<int64_t>(margin, 6 * static_cast<int64_t>(std::min<size_t>(longest, 100)) + 8);
    }
    return std::clamp(margin, 0, 1000);
}

void fit_view_to_graph() { Canvas_View = fit_graph_view(Work_Graph, Canvas_Width, Canvas_Height, label_margin()); }

void view_for_new_graph() {
    Canvas_View = View{};
    for (int32_t i = 1; i <= used_vertices(Work_Graph); ++i) {
        if (!shows_whole(Work_Graph.Vertices[i], i)) {
            fit_view_to_graph();
            return;
        }
    }
}
