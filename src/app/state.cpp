/*
 * Storage and first values for the application state declared in state.h, and reset_app_state,
 * which writes most of those values back. The reset assigns each of the three graphs from one
 * fresh empty graph. It then resets the values kept in graphlib/editor_state.h through
 * reset_editor_state. Only then does it restart the undo history from the emptied Work_Graph.
 */
#include "app/state.h"

#include "history/history.h"
#include "render/frame.h"

// Constructed in this order and destroyed in the reverse one.
Graph Tree_Graph;
Graph Closure_Graph;
Graph Work_Graph;

int32_t Pending_Command = CMD_NONE;

int32_t File_Unsaved = 0;
int32_t Graph_Changed = 0;
int32_t Infos_Dirty = 0;
int32_t Floyd_Shown = 0;
int32_t Kruskal_Shown = 0;
int32_t Closure_Shown = 0;
int32_t Exit_After_Save = 0;
int32_t Load_After_Save = 0;
int32_t New_After_Save = 0;
int32_t Clear_Selection = 0;

std::string Current_File;
std::string Chosen_File;
std::string Text_View_Shown;
int32_t Chosen_Layout = 0;
std::string Chosen_Export;
int32_t Picture_Scale = 1;
int32_t Picture_Crop = 1;

int32_t Floyd_From = 0;
int32_t Floyd_To = 0;

int32_t Mouse_X = 0;
int32_t Mouse_Y = 0;
int32_t Prev_Mouse_X = 0;
int32_t Prev_Mouse_Y = 0;
int32_t Mouse_Button = 0;
int32_t Mouse_Pressed = 0;
int32_t Key_Code = 0;
int32_t Band_Active = 0;
int32_t Band_X = 0;
int32_t Band_Y = 0;
int32_t Arc_Exists = 0;
float Add_Cooldown = 0.0f;
float Cooldown_Counter = 0.0f;
int32_t Pointer_On_Canvas = 0;
int32_t Hover_Arc = 0;
int32_t Double_Click = 0;
int32_t Double_Click_X = 0;
int32_t Double_Click_Y = 0;
int32_t Canvas_Keys[CANVAS_KEY_CAPACITY] = {};
int32_t Canvas_Key_Count = 0;
int32_t Key_Move_Passes = 0;
int32_t Entry_Vertex = 0;
int32_t Entry_Arc = 0;
std::string Entry_Text;

float Oriented_Key_Lock = 0.0f;
float Oriented_Key_Counter = 0.0f;
float Weighted_Key_Lock = 0.0f;
float Weighted_Key_Counter = 0.0f;

int32_t Show_Vertex_ID = 1;
int32_t Edit_Auto_Refresh = 1;
int32_t Degree_Relative_Radius = 0;
int32_t Mouse_Nb_Buttons = 3;

// picture_digest never returns 0, so starting here makes the first pass find the picture changed
// and draw it.
uint64_t Drawn_Picture = 0;

Image Glyph_Image;

void reset_app_state() {
    {
        // The three graphs are assigned from one fresh graph made by make_graph, which the inner
        // block keeps only for these assignments.
        auto empty = make_graph();
        Tree_Graph = *empty;
        Closure_Graph = *empty;
        Work_Graph = *empty;
    }
    Pending_Command = CMD_NONE;
    File_Unsaved = Graph_Changed = Infos_Dirty = 0;
    Floyd_Shown = Kruskal_Shown = Closure_Shown = 0;
    Exit_After_Save = Load_After_Save = New_After_Save = 0;
    Clear_Selection = 0;
    Current_File.clear();
    Chosen_File.clear();
    Text_View_Shown.clear();
    Chosen_Layout = 0;
    Chosen_Export.clear();
    Picture_Scale = 1;
    Picture_Crop = 1;
    Canvas_View = View{};
    Floyd_From = Floyd_To = 0;
    Mouse_X = Mouse_Y = Prev_Mouse_X = Prev_Mouse_Y = 0;
    Mouse_Button = Mouse_Pressed = Key_Code = 0;
    Band_Active = Band_X = Band_Y = Arc_Exists = 0;
    Add_Cooldown = Cooldown_Counter = 0.0f;
    Pointer_On_Canvas = Hover_Arc = Double_Click = Double_Click_X = Double_Click_Y = 0;
    Canvas_Key_Count = Key_Move_Passes = 0;
    Entry_Vertex = Entry_Arc = 0;
    Entry_Text.clear();
    Oriented_Key_Lock = Oriented_Key_Counter = 0.0f;
    Weighted_Key_Lock = Weighted_Key_Counter = 0.0f;
    Show_Vertex_ID = 1;
    Edit_Auto_Refresh = 1;
    Degree_Relative_Radius = 0;
    Mouse_Nb_Buttons = 3;
    // Back to 0 so that the next pass redraws, whatever the state now is.
    Drawn_Picture = 0;
    // Cleared with the font handles below; start_up refills them in order: glyph image, then
    // texture (once the canvas has a context), then font.
    Glyph_Image = Image{};
    Font_Texture = 0;
    Font_Base = 0;
    // The values re-exported from graphlib/editor_state.h are put back by their own module, not
    // here.
    reset_editor_state();
    // The empty graph is where the history starts, and it is saved.
    HISTORY_RESET(Work_Graph);
    HISTORY_MARK_SAVED();
}
