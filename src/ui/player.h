// The algorithm player, a section of the Algorithms window beside its three tools: choose an
// algorithm and its vertices, Run it on the working graph, then step through the run (First, Back,
// Forward, Last, Play at a chosen speed; Left, Right, Home, End and space while the section has the
// keyboard; a line of the log goes to its step). The canvas shows the step's marks and a legend.
// Any change to what the run was made from (vertices, arcs, weights, flags) ends the run.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

// The section's widgets, for the Algorithms window; its callbacks registered.
Widget build_player_section();

// At the start of each pass, before its picture is decided: the From field follows a newly selected
// vertex, and a run whose graph changed ends (its marks go in the same pass as the change shows).
void PLAYER_FOLLOW_GRAPH();

// Once per pass, after the overlays: a playing run moves on when its time comes (the next pass
// draws it), and the step shown is drawn.
void PLAYER_STEP();
// The same at a given time (seconds of the platform clock), for tests.
void player_step_at(double now);

// The marks and the legend of the step shown, drawn (or captured for a picture); nothing without a run.
void DRAW_PLAYER_MARKS();

// What the canvas shows of the player: 0 when it shows nothing, else a number that changes with the
// run and the step shown.
uint64_t player_picture_key();

// Forgets any run (for tests that replace the application state).
void forget_player();
