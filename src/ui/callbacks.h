// The toolkit callbacks. They run inside the toolkit's event step, record what happened in the
// application state (mostly a command in Pending_Command) and return; the main loop's next pass
// does the work. Only the ones that show or hide a dialog, or ask the user, act at once.
#pragma once

#include <cstdint>
#include <string>

// The canvas.
void RESIZING(int32_t width, int32_t height);
void GLCLICK(char button, int32_t pressed, int32_t x, int32_t y, const std::string& status);
void GLBUTTON(int32_t x, int32_t y, const std::string& status);
void KEYPRESS(int32_t key, int32_t press);
void CANVAS_LEAVE();  // the pointer left the canvas with no button held

// Menu items and buttons, by action name (windows.cpp registers them).
void LOAD_ONCLICK();
void SAVE_ONCLICK();
void SAVEAS_ONCLICK();
void NEW_ONCLICK();
void EXIT_ONCLICK();
void UPDATEGRAPH_ONCLICK();
void GETFROMGRAPH_ONCLICK();
void DISPLAYFLOYD_ONCLICK();
void SWITCHWEIGHTED_ONCLICK();
void SWITCHORIENTED_ONCLICK();
void DISPLAYKRUSKAL_ONCLICK();
void KEEPKRUSKAL_ONCLICK();
void TRANSITIVECLOSURE_ONCLICK();
void KEEPCLOSURE_ONCLICK();
void DISPLAYALGORITHMS_ONCLICK();
void DISPLAYOPTIONS_ONCLICK();
void SETTINGSOK_ONCLICK();
void SETTINGSCANCEL_ONCLICK();
void HELP_ONCLICK();
void ABOUT_ONCLICK();

// The question before a command that would drop unsaved changes, with Yes, No and Cancel. Cancel,
// Escape and the question's close box do nothing at all. Nothing unsaved: No, without asking.
constexpr int32_t SAVE_FIRST_YES = 1;     // save, then run the command
constexpr int32_t SAVE_FIRST_NO = 2;      // run it, dropping the changes
constexpr int32_t SAVE_FIRST_CANCEL = 3;  // do nothing
int32_t ask_save_first(const char* question);
