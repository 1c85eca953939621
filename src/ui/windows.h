// The editor's windows: the main window with its menu bar, tool bar, text view, information panels
// and canvas; the Algorithms dialog; the Settings dialog. INITIUP builds them all once, at start-up.
// Widgets not named here are found by their action name (tk_find("Display_act")) or handle name.
#pragma once

#include "toolkit/toolkit.h"

extern Widget Main_Dialog;
extern Widget Algorithms_Dialog;
extern Widget Settings_Dialog;
extern Widget Canvas;
extern Widget Text_View;
extern Widget Graph_List;
extern Widget Vertex_List;

// The nine tool-bar images, loaded in this order from these files.
constexpr const char* LED_FILES[] = {
    "Data/LArrow.led",   "Data/NOriented.led", "Data/Oriented.led",
    "Data/Weighted.led", "Data/NWeighted.led", "Data/NewFile.led",
    "Data/OpenFile.led", "Data/SaveFile.led",  "Data/SaveAsFile.led",
};

// Opens the toolkit, builds every window, registers every callback and shows the main window at
// the left edge of the screen, centred vertically. The two dialogs stay hidden until asked for.
void INITIUP();
