// The keyboard on the canvas: Tab and Shift+Tab select the next and the previous vertex, the arrows
// move the selection a pixel (ten with Shift), Escape clears the selection, F2 renames the selected
// vertex. The key callback queues the keys; the pass answers them.
#pragma once

#include <cstdint>

// Passes (of 20 ms) after the last arrow key before its burst of moves becomes one undo step.
constexpr int32_t KEY_MOVE_PAUSE = 25;

// From the canvas's key callback: keeps a key the pass answers (others are not kept).
void queue_canvas_key(int32_t key);

// A step of the pass: answers the queued keys in order, and counts down the pause of a burst.
void CANVAS_KEYS_STEP();
