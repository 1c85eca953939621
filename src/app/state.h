// The application's state: everything that lives for the whole run, in one place. The callbacks
// record events here, the main loop's pass acts on it, and every part of the editor reads it.
// A few values live lower down so that the graph library and the drawing code can read them; they
// are declared there and only re-exported here:
//   graphlib/editor_state.h  Canvas_Width, Canvas_Height, Vertex_Radius, Show_Vertices_Value,
//                            Selected_Vertex, Dragging, Selection, Selection_Count, Raster_*
//   render/font.h            Font_Texture, Font_Base
#pragma once

#include <cstdint>
#include <string>

#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "platform/image.h"
#include "render/font.h"

// The three graphs, in static storage (each is half a megabyte).
extern Graph Tree_Graph;     // the covering tree of Work_Graph while it is shown
extern Graph Closure_Graph;  // the closure of Work_Graph while it is shown
extern Graph Work_Graph;     // the graph being edited

// The one pending command: set by a callback, acted on in the next pass.
constexpr int32_t CMD_NONE = 0;
constexpr int32_t CMD_LOAD = 1;
constexpr int32_t CMD_SAVE = 2;
constexpr int32_t CMD_SAVE_AS = 3;
constexpr int32_t CMD_NEW = 4;
constexpr int32_t CMD_UPDATE_GRAPH = 5;
constexpr int32_t CMD_GET_FROM_GRAPH = 6;
constexpr int32_t CMD_TOGGLE_FLOYD = 7;
constexpr int32_t CMD_SWITCH_WEIGHTED = 8;
constexpr int32_t CMD_SWITCH_ORIENTED = 9;
constexpr int32_t CMD_TOGGLE_KRUSKAL = 10;
constexpr int32_t CMD_KEEP_KRUSKAL = 11;
constexpr int32_t CMD_EXIT = 12;
constexpr int32_t CMD_SETTINGS_OK = 13;
constexpr int32_t CMD_TOGGLE_CLOSURE = 14;
constexpr int32_t CMD_KEEP_CLOSURE = 15;
constexpr int32_t CMD_HELP = 16;
constexpr int32_t CMD_RESIZE = 17;
constexpr int32_t CMD_UNDO = 18;    // the Edit menu and its keys
constexpr int32_t CMD_REDO = 19;
constexpr int32_t CMD_DELETE = 20;
constexpr int32_t CMD_ARRANGE = 21;  // Tools > Arrange, with the engine in Chosen_Layout
constexpr int32_t CMD_EXPORT = 22;   // File > Export, to Chosen_Export
constexpr int32_t CMD_EXPORT_PICTURE = 23;  // File > Export Picture, to Chosen_Export
constexpr int32_t CMD_COPY = 24;    // the Edit menu's clipboard commands and their keys
constexpr int32_t CMD_CUT = 25;
constexpr int32_t CMD_PASTE = 26;
constexpr int32_t CMD_SELECT_ALL = 27;
constexpr int32_t CMD_APPLY_ENTRY = 28;  // Return in the entry over the canvas, with Entry_Text
extern int32_t Pending_Command;

// Flags, 0 or 1.
extern int32_t File_Unsaved;     // Work_Graph holds changes not written to a file
extern int32_t Graph_Changed;    // the text view should follow a change of Work_Graph
extern int32_t Infos_Dirty;      // the information panels must be rewritten
extern int32_t Floyd_Shown;      // the overlays shown
extern int32_t Kruskal_Shown;
extern int32_t Closure_Shown;
extern int32_t Exit_After_Save;  // what to run once the pending save has written the file
extern int32_t Load_After_Save;
extern int32_t New_After_Save;
extern int32_t Clear_Selection;  // the group is emptied at the drag step

// File names: the file Work_Graph belongs to, and the last one picked in a file dialog.
extern std::string Current_File;
extern std::string Chosen_File;

// The text the program last put in the text view (a refresh, an undo). The view holds text typed
// and not applied while its text differs from this.
extern std::string Text_View_Shown;

// Where File > Export and Export Picture write, and the picture's size: 1 the canvas's, 2 twice it.
extern std::string Chosen_Export;
extern int32_t Picture_Scale;
extern int32_t Picture_Crop;  // 1: the picture is cropped to the graph with a margin

// The layout engine Tools > Arrange asked for (layout/layout.h's LayoutEngine, as a number).
extern int32_t Chosen_Layout;

// The shortest path's ends (vertex slots), read from the Algorithms dialog.
extern int32_t Floyd_From;
extern int32_t Floyd_To;

// Pointer, buttons and key as the canvas reported them (x - 2, y + 2), and the mouse editor's state.
extern int32_t Mouse_X;
extern int32_t Mouse_Y;
extern int32_t Prev_Mouse_X;
extern int32_t Prev_Mouse_Y;
extern int32_t Mouse_Button;   // 1 left, 2 middle, 3 right, 0 none
extern int32_t Mouse_Pressed;
extern int32_t Key_Code;       // key held on the canvas, 0 after its release
extern int32_t Band_Active;    // a rubber band is being drawn from (Band_X, Band_Y)
extern int32_t Band_X;
extern int32_t Band_Y;
extern int32_t Arc_Exists;
extern int32_t Pointer_On_Canvas;  // 1 from a motion over the canvas until the pointer leaves it
extern int32_t Hover_Arc;          // the arc highlighted under the pointer, 0 none
// 1 from the second press of a double click of the left button, at (Double_Click_X, Double_Click_Y)
// as Mouse_X and Mouse_Y record it, until its release (or a drag from there) is answered.
extern int32_t Double_Click;
extern int32_t Double_Click_X;
extern int32_t Double_Click_Y;

// Keys pressed on the canvas that the pass answers (Tab, the arrows, Escape, F2), in order.
constexpr int32_t CANVAS_KEY_CAPACITY = 32;
extern int32_t Canvas_Keys[CANVAS_KEY_CAPACITY];
extern int32_t Canvas_Key_Count;
// Passes left before a burst of arrow-key moves becomes one undo step; 0 when none is going on.
extern int32_t Key_Move_Passes;

// The entry over the canvas: the vertex or the arc it edits (slots, 0 none), and the text applied.
extern int32_t Entry_Vertex;
extern int32_t Entry_Arc;
extern std::string Entry_Text;

extern float Add_Cooldown;     // 1.0 while vertex creation is locked
extern float Cooldown_Counter;

// The F5 and F6 locks: 1.0 for ten passes after the key acted.
extern float Oriented_Key_Lock;
extern float Oriented_Key_Counter;
extern float Weighted_Key_Lock;
extern float Weighted_Key_Counter;

// Settings, named after their keys in Data/GraphConf.txt (Vertex_Radius and Show_Vertices_Value
// are in editor_state.h).
extern int32_t Show_Vertex_ID;
extern int32_t Edit_Auto_Refresh;
extern int32_t Degree_Relative_Radius;
extern int32_t Mouse_Nb_Buttons;

// The digest of the picture last drawn on the canvas (app/picture.h); 0 until the first drawing. A
// pass draws only when the picture would differ from it, or when the window system lost it.
extern uint64_t Drawn_Picture;

// The glyph image read at start-up, kept until the end.
extern Image Glyph_Image;

// The files the editor works with, relative to its working directory.
constexpr const char* SCRATCH_FILE = "TempText.tgf";
constexpr const char* SETTINGS_FILE = "Data/GraphConf.txt";

// Puts every value of the application state back to its initial value (empty graphs included).
void reset_app_state();
