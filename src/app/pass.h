// One pass of the main loop: draw the graph, act on the pending command, refresh the panels, poll the
// keys, draw the overlays, run mouse editing, queue the automatic text refresh, show the frame, let
// the toolkit deliver its events, then rest 20 ms. The program ends from inside the pass (CMD_EXIT).
#pragma once

// The rest between two passes, in milliseconds: it bounds the frame rate and keeps the idle editor
// from using a whole processor.
constexpr double PASS_SLEEP_MS = 20.0;

// One whole pass: the steps, then the rest, shortened by the time the steps took (never below zero),
// so that a pass still never runs more than 50 times a second.
void run_pass();

// Steps 1 to 19 of the pass, without the rest (the benchmarks time this).
void run_pass_steps();

// Step 17: a change to the graph with nothing else pending queues a rewrite of the text view.
void automatic_refresh_step();
