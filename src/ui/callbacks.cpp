// The callbacks that record an event, queue a command, show or hide a dialog, or ask before
// leaving. The file commands' callbacks are in file_callbacks.cpp.
#include "ui/callbacks.h"

#include "app/state.h"
#include "core/number.h"
#include "ui/canvas_keys.h"
#include "ui/mouse_edit.h"
#include "toolkit/toolkit.h"
#include "ui/window_places.h"
#include "ui/windows.h"

// Only records the new size and queues CMD_RESIZE; the main loop's next pass does the resizing,
// like the other queued commands here.
void RESIZING(int32_t width, int32_t height) {
    Canvas_Width = width;
    Canvas_Height = height;
    Pending_Command = CMD_RESIZE;
}

void GLCLICK(char button, int32_t pressed, int32_t x, int32_t y, const std::string& status) {
    Mouse_Pressed = pressed;
    Pointer_On_Canvas = 1;
    if (pressed == 1) ++Button_Presses;
    if (button == '1') Mouse_Button = 1;
    if (button == '2') Mouse_Button = 2;
    if (button == '3') Mouse_Button = 3;
    // The same shift of -2 and +2 is applied where Delete reads the pointer itself, so both
    // positions agree.
    Mouse_X = x - 2;
    Mouse_Y = y + 2;
    // Set only on a press and left as it is on release, so DOUBLE_CLICK_STEP still sees the double
    // click after the button is let go. Only the left button ('1') with TK_DOUBLE_CLICK in the
    // status counts; a right press clears it.
    if (pressed == 1) Double_Click = button == '1' && status.find(TK_DOUBLE_CLICK) != std::string::npos ? 1 : 0;
    // The press point is kept so that DOUBLE_CLICK_STEP can tell a still release from a drag.
    if (Double_Click == 1 && pressed == 1) {
        Double_Click_X = Mouse_X;
        Double_Click_Y = Mouse_Y;
    }
}

void GLBUTTON(int32_t x, int32_t y, const std::string& status) {
    // The status reads as the held buttons' digits; a leading Shift or Control mark reads as 0.
    size_t start = status.find_first_not_of(' ');
    bool digits = start != std::string::npos && status[start] >= '0' && status[start] <= '9';
    // A status that does not start with a digit (after blanks) gives 0 rather than a misread
    // number.
    Mouse_Button = digits ? read_integer(status) : 0;
    Mouse_X = x - 2;
    Mouse_Y = y + 2;
    Pointer_On_Canvas = 1;
}

void CANVAS_LEAVE() { Pointer_On_Canvas = 0; }

void KEYPRESS(int32_t key, int32_t press) {
    // Key_Code holds the key while it is down and 0 after release; only presses are queued for the
    // canvas.
    Key_Code = press == 1 ? key : 0;
    if (press == 1) queue_canvas_key(key);
}

int32_t ask_save_first(const char* question) {
    if (File_Unsaved != 1) return SAVE_FIRST_NO;
    // The toolkit's answer is returned as is and compared with the SAVE_FIRST constants by the
    // callers.
    return tk_alarm3("Warning", question, "Yes", "No", "Cancel");
}

void EXIT_ONCLICK() {
    const int32_t answer = ask_save_first("File not Saved ! Save it before closing ?");
    if (answer == SAVE_FIRST_CANCEL) return;
    if (answer == SAVE_FIRST_YES) {
        Pending_Command = CMD_SAVE;
        Exit_After_Save = 1;
        // Returning here keeps CMD_SAVE from being replaced by CMD_EXIT; Exit_After_Save lets the
        // exit follow the save.
        return;
    }
    Pending_Command = CMD_EXIT;
}

void SAVE_ONCLICK() { Pending_Command = CMD_SAVE; }
void GETFROMGRAPH_ONCLICK() { Pending_Command = CMD_GET_FROM_GRAPH; }

void DISPLAYFLOYD_ONCLICK() {
    // The fields are read at the click, so later edits to them do not change this request.
    Floyd_From = read_integer(tk_get_attribute(tk_find("V1_act"), "VALUE"));
    Floyd_To = read_integer(tk_get_attribute(tk_find("V2_act"), "VALUE"));
    Pending_Command = CMD_TOGGLE_FLOYD;
}

void SWITCHWEIGHTED_ONCLICK() { Pending_Command = CMD_SWITCH_WEIGHTED; }
void SWITCHORIENTED_ONCLICK() { Pending_Command = CMD_SWITCH_ORIENTED; }
void DISPLAYKRUSKAL_ONCLICK() { Pending_Command = CMD_TOGGLE_KRUSKAL; }
void KEEPKRUSKAL_ONCLICK() { Pending_Command = CMD_KEEP_KRUSKAL; }
void TRANSITIVECLOSURE_ONCLICK() { Pending_Command = CMD_TOGGLE_CLOSURE; }
void KEEPCLOSURE_ONCLICK() { Pending_Command = CMD_KEEP_CLOSURE; }

void DISPLAYALGORITHMS_ONCLICK() { show_algorithms_window(); }
void DISPLAYOPTIONS_ONCLICK() { tk_show_xy(Settings_Dialog, TK_CENTER, TK_CENTER); }

void SETTINGSOK_ONCLICK() {
    Pending_Command = CMD_SETTINGS_OK;
    // The dialog hides at once, while the settings are applied on the next pass.
    tk_set_attributes(Settings_Dialog, "VISIBLE=NO");
}

// The dialog's controls keep what the user changed, unapplied, until the next OK.
void SETTINGSCANCEL_ONCLICK() { tk_set_attributes(Settings_Dialog, "VISIBLE=NO"); }

void HELP_ONCLICK() { Pending_Command = CMD_HELP; }

void ABOUT_ONCLICK() {
    tk_message("About", "Orvane graph editor, 2007, by the Orvane authors");
    // Any command queued earlier in this step and not yet handled is dropped.
    Pending_Command = CMD_NONE;
}
