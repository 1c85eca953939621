// Switching the working graph between oriented and not, weighted and not: with the tool-bar buttons
// (through HANDLEGUI) and with the F5 and F6 keys.
#pragma once

// Polls F5 (oriented) and F6 (weighted) once per pass (step 9). A key that acted is ignored for the
// next nine passes, so a key held down switches its flag every ten passes.
void HANDLEKEYBOARD();

// One switch per flag, shared by the button and the key: the flag becomes 0 if it was 1, otherwise 1;
// the buttons show the new kind, and the graph counts as unsaved with its panels to be rewritten.
void switch_oriented();
void switch_weighted();
