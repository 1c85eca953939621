// The random position a vertex gets when a file gives none: the rule of the TGF reader, shared by
// every graph file reader so that all of them place vertices alike.
#pragma once

struct Vertex;

// X = 50 + r (Canvas_Width - 50), Y = 50 + s (Canvas_Height - 50), each rounded, r drawn before s.
// The margin is taken once: positions lie between 50 and the canvas size.
void place_at_random(Vertex& vertex);
