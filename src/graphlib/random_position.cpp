/*
 * Gives a vertex a random canvas position, X drawn before Y, each rounded to a whole pixel.
 */
#include "graphlib/random_position.h"

#include "core/number.h"
#include "core/random.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"

void place_at_random(Vertex& vertex) {
    vertex.X = round_nearest(50 + random_uniform() * (Canvas_Width - 50));
    vertex.Y = round_nearest(50 + random_uniform() * (Canvas_Height - 50));
}
