/*
 * Builds the editor's widgets with the toolkit, assembles them into the main, Algorithms and
 * Settings dialogs, and shows the main window. Behaviour is wired by name: tk_set_function and its
 * kin link a name to a handler, and a widget carries that name as its action or as a *_CB
 * attribute, so the two strings must agree. INITIUP calls the builders in an order that puts each
 * part before whatever refers to it. Images come before the buttons that name them, the menu
 * before the dialog that names it, and the pieces before the frames and dialogs that place them.
 */
#include "ui/windows.h"

#include "app/state.h"
#include "core/number.h"
#include "ui/callbacks.h"
#include "ui/arrange_commands.h"
#include "ui/clipboard_commands.h"
#include "ui/edit_commands.h"
#include "ui/exchange_commands.h"
#include "ui/player.h"
#include "ui/view_commands.h"
#include "ui/window_places.h"

// These shared handles stay 0 until INITIUP builds the widgets; the rest of the editor reaches the
// widgets through them.
Widget Main_Dialog = 0;
Widget Algorithms_Dialog = 0;
Widget Settings_Dialog = 0;
Widget Canvas = 0;
Widget Text_View = 0;
Widget Graph_List = 0;
Widget Vertex_List = 0;

namespace {

// Widgets that only the construction needs to hold.
struct Controls {
    // build_buttons, build_toggles, build_fields and build_numbers fill it, and build_frames and
    // build_dialogs read it. INITIUP value-initialises it, so a widget not yet built reads 0. It
    // is local to INITIUP and ends with it.
    Widget Update_Graph, Floyd, Weighted, Oriented, Kruskal, Keep_Tree, Settings_OK, Settings_Cancel;
    Widget Closure, Keep_Closure, Load, Save, Save_As, New;
    Widget Tool_Bar;
    Widget Vertex_ID, Auto_Refresh, Degree_Radius, Vertex_Text, Two_Buttons, Three_Buttons, Radio;
    Widget From, To, Radius;
    Widget Path_Numbers, Tree_Weight, Tree_Count;
    Widget General_Frame, Graphics_Frame, Graph_Frame, Vertex_Frame;
};

// Each handler is registered under a name, and the canvas's matching *_CB attribute names it, so
// the two strings must agree.
void build_canvas() {
    Canvas = tk_gl_canvas();
    // RASTERSIZE is written as "WIDTHxHEIGHT" from Canvas_Width and Canvas_Height, for example
    // "800x600" for 800 and 600.
    tk_set_attributes(Canvas, "BUFFER=DOUBLE, RASTERSIZE=" + decimal_text(Canvas_Width) + "x" +
                                  decimal_text(Canvas_Height) + ", EXPAND=YES");
    tk_gl_make_current(Canvas);
    tk_set_motion_function("GLButton", GLBUTTON);
    tk_set_attribute(Canvas, "MOTION_CB", "GLButton");
    tk_set_button_function("GLClick", GLCLICK);
    tk_set_attribute(Canvas, "BUTTON_CB", "GLClick");
    tk_set_key_function("KEYPRESS", KEYPRESS);
    tk_set_attribute(Canvas, "KEYPRESS_CB", "KEYPRESS");
    tk_set_resize_function("Resizing", RESIZING);
    tk_set_attribute(Canvas, "RESIZE_CB", "Resizing");
    tk_set_wheel_function("Wheel", WHEEL);
    tk_set_attribute(Canvas, "WHEEL_CB", "Wheel");
    tk_set_function("CanvasLeave", CANVAS_LEAVE);
    tk_set_attribute(Canvas, "LEAVE_CB", "CanvasLeave");
    // BGCOLOR takes red, green and blue from 0 to 255, separated by spaces, inside quotes.
    tk_set_attributes(Canvas, "BGCOLOR= \"254 254 254\"");
}

void build_lists() {
    Graph_List = tk_list("listgr_act");
    Vertex_List = tk_list("listvert_act");
    // Each list holds three fixed read-only rows numbered from 1. The graph list has the vertex
    // count, the arc count and whether the graph is Eulerian; the vertex list has the ID, value
    // and degree of the selected vertex.
    tk_set_attributes(Graph_List, "EXPAND=YES, READONLY=YES,1=\"Nb Vertices :\",2=\"Nb Arcs :\",3=\"Is Eulerian :\"");
    tk_set_attributes(Vertex_List, "EXPAND=YES, READONLY=YES,1=\"ID :\",2=\"Value :\",3=\"Degree :\"");
}

void build_buttons(Controls& c) {
    // register_commands binds these action names to handlers; "Display_act" is Floyd's Show
    // button. Load, Save, SaveAs and New share their names with the File menu's items, so button
    // and item reach the same handler.
    c.Update_Graph = tk_button("Update Graph", "UpdateGraph_act");
    c.Floyd = tk_button("Show", "Display_act");
    c.Weighted = tk_button("Non Weighted", "Weighted_act");
    c.Oriented = tk_button("Non Oriented", "Oriented_act");
    c.Kruskal = tk_button("Show Covering Tree", "Kruskal_act");
    c.Keep_Tree = tk_button("Keep Covering Tree", "KTree_act");
    c.Settings_OK = tk_button("OK", "SettingsOK_act");
    c.Settings_Cancel = tk_button("Cancel", "SettingsCancel_act");
    c.Closure = tk_button("Show Closure", "TransitiveClosure_act");
    c.Keep_Closure = tk_button("Keep Closure", "KClosure_act");
    c.Load = tk_button("Load", "Load_act");
    c.Save = tk_button("Save", "Save_act");
    c.Save_As = tk_button("SaveAs", "SaveAs_act");
    c.New = tk_button("New", "New_act");
    // The IMAGE names refer to images that INITIUP loads from LED_FILES before it calls this.
    tk_set_attributes(c.Update_Graph, "IMAGE=LArrow");
    // Its title gains " *" while the text view holds text not applied (ui/edit_commands.h).
    tk_set_attribute(c.Update_Graph, "RESERVE", "Update Graph *");
    tk_set_attributes(c.Weighted, "IMAGE=NWeighted");
    tk_set_attributes(c.Oriented, "IMAGE=NOriented");
    tk_set_attributes(c.Load, "IMAGE=OpenFile");
    tk_set_attributes(c.Save, "IMAGE=SaveFile");
    tk_set_attributes(c.Save_As, "IMAGE=SaveAsFile");
    tk_set_attributes(c.New, "IMAGE=NewFile");
    // Two frames, one for the four file buttons and one for the two graph flags, with a separator
    // between them.
    c.Tool_Bar = tk_hbox({tk_frame(tk_hbox({c.New, c.Load, c.Save, c.Save_As})), tk_separator(),
                          tk_frame(tk_hbox({c.Weighted, c.Oriented}))});
}

void build_toggles(Controls& c) {
    // The Settings code finds these four toggles with tk_find under these action names. The two
    // mouse toggles have no action. The radio makes ticking one untick the other, and the handles
    // "Radio2" and "Radio3" are how the Settings code reaches them.
    c.Vertex_ID = tk_toggle("Show Vertices ID", "ToggleVertID_act");
    c.Auto_Refresh = tk_toggle("Auto Refresh Text Dialog", "ToggleRefresh_act");
    c.Degree_Radius = tk_toggle("Degree Relative Radius", "Sister_act");
    c.Vertex_Text = tk_toggle("Show Vertices Text", "ToggleText_act");
    c.Two_Buttons = tk_toggle("2 buttons", "");
    c.Three_Buttons = tk_toggle("3 buttons", "");
    c.Radio = tk_radio(tk_hbox({c.Two_Buttons, c.Three_Buttons}));
    tk_set_handle("Radio2", c.Two_Buttons);
    tk_set_handle("Radio3", c.Three_Buttons);
}

// KEY is the mnemonic and matches the letter after "&" in the title, as "F" does for "&File".
Widget submenu(std::string_view title, std::string_view key, std::initializer_list<Widget> entries) {
    Widget result = tk_submenu(title, tk_menu(entries));
    tk_set_attribute(result, "KEY", key);
    return result;
}

// An entry whose action name register_commands binds; its KEY works as for a submenu.
Widget item(std::string_view title, std::string_view key, std::string_view action) {
    Widget result = tk_item(title, action);
    tk_set_attribute(result, "KEY", key);
    return result;
}

// The usual keys of desktop editors, shown beside their items.
Widget with_shortcut(Widget menu_item, std::string_view shortcut) {
    // Several keys for one item are separated by ";", as in "Ctrl+Y;Ctrl+Shift+Z" for Redo.
    tk_set_attribute(menu_item, "SHORTCUT", shortcut);
    return menu_item;
}

// The whole bar is kept under the handle "mymenu", which build_dialogs names in Main_Dialog's MENU
// attribute, so this must run first. Arrange is a submenu nested at the end of Tools, not a menu
// of the bar.
void build_menu() {
    Widget file = submenu("&File", "F",
                          {with_shortcut(item("&New", "N", "New_act"), "Ctrl+N"),
                           with_shortcut(item("&Load ..", "L", "Load_act"), "Ctrl+O"), tk_separator(),
                           with_shortcut(item("&Save", "S", "Save_act"), "Ctrl+S"),
                           with_shortcut(item("S&ave As ..", "A", "SaveAs_act"), "Ctrl+Shift+S"), tk_separator(),
                           item("&Import ..", "I", "Import_act"), item("E&xport ..", "X", "Export_act"),
                           item("Export &Picture ..", "P", "ExportPicture_act"), tk_separator(),
                           with_shortcut(item("&Exit", "E", "Exit_act"), "Ctrl+Q")});
    Widget edit = submenu("&Edit", "E",
                          {with_shortcut(item("&Undo", "U", "Undo_act"), "Ctrl+Z"),
                           with_shortcut(item("&Redo", "R", "Redo_act"), "Ctrl+Y;Ctrl+Shift+Z"), tk_separator(),
                           with_shortcut(item("Cu&t", "T", "Cut_act"), "Ctrl+X"),
                           with_shortcut(item("&Copy", "C", "Copy_act"), "Ctrl+C"),
                           with_shortcut(item("&Paste", "P", "Paste_act"), "Ctrl+V"),
                           with_shortcut(item("&Delete", "D", "Delete_act"), "Del"), tk_separator(),
                           with_shortcut(item("Select &All", "A", "SelectAll_act"), "Ctrl+A")});
    Widget view = submenu("&View", "V",
                          {with_shortcut(item("Zoom &In", "I", "ZoomIn_act"), "Ctrl++;Ctrl+=;Ctrl+KP_ADD"),
                           with_shortcut(item("Zoom &Out", "O", "ZoomOut_act"), "Ctrl+-;Ctrl+KP_SUBTRACT"),
                           with_shortcut(item("&Actual Size", "A", "ActualSize_act"), "Ctrl+0;Ctrl+KP_0"),
                           with_shortcut(item("&Fit Graph", "F", "FitGraph_act"), "Ctrl+F")});
    Widget arrange = submenu("A&rrange", "R",
                             {item("&Spring", "S", "ArrangeSpring_act"), item("&Layered", "L", "ArrangeLayered_act"),
                              item("&Circle", "C", "ArrangeCircle_act"), item("&Force", "F", "ArrangeForce_act"),
                              item("&Radial", "R", "ArrangeRadial_act"), item("&Planar", "P", "ArrangePlanar_act")});
    Widget tools = submenu("&Tools", "T",
                           {item("Al&gorithms ..", "G", "Algorithms_act"), tk_separator(),
                            item("Se&ttings ..", "T", "Options_act"), tk_separator(), arrange});
    Widget help = submenu("&?", "?", {with_shortcut(item("&Help", "H", "Help_act"), "F1"), tk_separator(),
                                       item("A&bout", "B", "About_act")});
    tk_set_handle("mymenu", tk_menu({file, edit, view, tools, help}));
}

void build_fields(Controls& c) {
    Text_View = tk_multiline("Edit_act");
    tk_set_attributes(Text_View, "SIZE=100x200, BORDER=NO, EXPAND=VERTICAL");
    // From and To carry the names V1_act and V2_act.
    c.From = tk_text("V1_act");
    c.To = tk_text("V2_act");
    // Radius_act is the name the Settings code finds this field by. NC=11 fits "-2147483648", the
    // longest 32-bit number at 11 characters.
    c.Radius = tk_text("Radius_act");
    // Room for any radius the settings file can hold (a 32-bit number, its sign included), so that
    // OK without an edit writes back what was read.
    tk_set_attributes(c.Radius, "SIZE=20,EXPAND=NO,NC=11");
}

// The numbers shown with the path and the tree: empty until there is something to show, with room
// kept for them so the window does not change size when they come.
void build_numbers(Controls& c) {
    // Other code reaches these labels through the handles "PathNumbers", "TreeWeight" and
    // "TreeCount", since Controls ends with INITIUP.
    c.Path_Numbers = tk_label("");
    c.Tree_Weight = tk_label("");
    c.Tree_Count = tk_label("");
    tk_set_attributes(c.Path_Numbers, "SIZE=150x");
    tk_set_attributes(c.Tree_Weight, "SIZE=100x");
    tk_set_attributes(c.Tree_Count, "SIZE=50x");
    tk_set_handle("PathNumbers", c.Path_Numbers);
    tk_set_handle("TreeWeight", c.Tree_Weight);
    tk_set_handle("TreeCount", c.Tree_Count);
}

// Places c.Radio, c.Radius and the toggles, and wraps Graph_List and Vertex_List, so build_lists,
// build_toggles and build_fields must run first. The two list frames keep a fixed 96x40 and do not
// expand.
void build_frames(Controls& c) {
    c.General_Frame = tk_frame(tk_vbox({tk_hbox({tk_vbox({tk_label("Mouse Type :")}), c.Radio})}));
    tk_set_attributes(c.General_Frame, "TITLE=General, EXPAND=YES");
    c.Graphics_Frame = tk_frame(tk_vbox({
        tk_hbox({tk_vbox({tk_label("Vertices Radius : ")}), c.Radius, tk_fill(), tk_label(" "), c.Degree_Radius}),
        tk_hbox({c.Vertex_ID, c.Vertex_Text}),
    }));
    tk_set_attributes(c.Graphics_Frame, "TITLE=Graphics, EXPAND=YES");
    c.Graph_Frame = tk_frame(Graph_List);
    tk_set_attributes(c.Graph_Frame, "TITLE=Graph, SIZE=96x40, EXPAND=NO");
    c.Vertex_Frame = tk_frame(Vertex_List);
    tk_set_attributes(c.Vertex_Frame, "TITLE=\"Selected Vertex\",SIZE=96x40, EXPAND=NO");
}

void build_dialogs(Controls& c) {
    // The main window puts the tool bar on top. Below it, on the left, are the text view with
    // Update Graph centred beside it by two fills, then the two list frames; the canvas is on the
    // right.
    Widget beside_text = tk_vbox({tk_vbox({tk_fill(), c.Update_Graph, tk_fill()})});
    Widget left = tk_vbox({tk_hbox({Text_View, beside_text}), c.Graph_Frame, c.Vertex_Frame});
    Main_Dialog = tk_dialog(tk_vbox({c.Tool_Bar, tk_hbox({left, Canvas})}));

    // The Algorithms window stacks the three tools in one column: Floyd's From, To and Show with
    // its numbers, Kruskal's two buttons with weight and count, and the closure's two buttons. The
    // player section sits to their right.
    Widget tools = tk_vbox({
        tk_label(" + PathFinding (Floyd) :"),
        tk_hbox({tk_vbox({tk_label("   From ")}), c.From, tk_vbox({tk_label(" To ")}), c.To, tk_label(" "), c.Floyd}),
        tk_hbox({tk_label("   "), c.Path_Numbers, tk_fill()}),
        tk_label(" + Minimum Spanning Tree (Kruskal) :"),
        tk_hbox({tk_fill(), c.Kruskal, tk_fill(), c.Keep_Tree, tk_fill()}),
        tk_hbox({tk_label("   "), c.Tree_Weight, c.Tree_Count, tk_fill()}),
        tk_label(" + Transitive Closure :"),
        tk_hbox({tk_fill(), c.Closure, tk_fill(), c.Keep_Closure, tk_fill()}),
        tk_fill(),
    });
    // The three tools keep their width; the player takes what the window has beside them.
    tk_set_attributes(tools, "EXPAND=VERTICAL");
    Algorithms_Dialog = tk_dialog(tk_hbox({tools, tk_label(" "), build_player_section()}));

    // The buttons keep a margin of their own: the frames above have theirs inside their borders.
    Widget settings_buttons = tk_hbox({tk_fill(), c.Settings_OK, c.Settings_Cancel});
    tk_set_attributes(settings_buttons, "MARGIN=6x6, GAP=6");
    Settings_Dialog = tk_dialog(tk_vbox({c.General_Frame, c.Graphics_Frame, settings_buttons}));

    // Main_Dialog gets the handle "FileDialog" before the other two dialogs name it as their
    // PARENTDIALOG.
    tk_set_handle("FileDialog", Main_Dialog);
    tk_set_attributes(Main_Dialog, "TITLE=\"Orvane\", MENU=\"mymenu\", DEFAULTENTER=ButtonSave, MARGIN=1x1");
    // The two smaller windows cannot be resized, maximised or minimised; only the menu box stays.
    tk_set_attributes(Algorithms_Dialog, "TITLE=Algorithms, MAXBOX=NO, MINBOX=NO, MENUBOX=YES, MARGIN=2x2, "
                                         "RESIZE=NO, PARENTDIALOG=\"FileDialog\"");
    tk_set_attributes(Settings_Dialog, "TITLE=Settings, MAXBOX=NO, MINBOX=NO, MENUBOX=YES, MARGIN=2x2, "
                                       "RESIZE=NO, PARENTDIALOG=\"FileDialog\"");
}

// Binds each button's and each menu item's action name to its handler. The binding goes by name
// alone, so a button and a menu item that share a name share one handler.
void register_commands() {
    tk_set_function("Load_act", LOAD_ONCLICK);
    tk_set_function("Save_act", SAVE_ONCLICK);
    tk_set_function("SaveAs_act", SAVEAS_ONCLICK);
    tk_set_function("New_act", NEW_ONCLICK);
    tk_set_function("UpdateGraph_act", UPDATEGRAPH_ONCLICK);
    tk_set_function("GetFromGraph_act", GETFROMGRAPH_ONCLICK);
    tk_set_function("Display_act", DISPLAYFLOYD_ONCLICK);
    tk_set_function("Weighted_act", SWITCHWEIGHTED_ONCLICK);
    tk_set_function("Oriented_act", SWITCHORIENTED_ONCLICK);
    tk_set_function("Kruskal_act", DISPLAYKRUSKAL_ONCLICK);
    tk_set_function("KTree_act", KEEPKRUSKAL_ONCLICK);
    tk_set_function("Exit_act", EXIT_ONCLICK);
    tk_set_function("Algorithms_act", DISPLAYALGORITHMS_ONCLICK);
    tk_set_function("Options_act", DISPLAYOPTIONS_ONCLICK);
    tk_set_function("SettingsOK_act", SETTINGSOK_ONCLICK);
    tk_set_function("SettingsCancel_act", SETTINGSCANCEL_ONCLICK);
    tk_set_function("TransitiveClosure_act", TRANSITIVECLOSURE_ONCLICK);
    tk_set_function("KClosure_act", KEEPCLOSURE_ONCLICK);
    tk_set_function("Help_act", HELP_ONCLICK);
    tk_set_function("About_act", ABOUT_ONCLICK);
    tk_set_function("Undo_act", UNDO_ONCLICK);
    tk_set_function("Redo_act", REDO_ONCLICK);
    tk_set_function("Delete_act", DELETE_ONCLICK);
    tk_set_function("Copy_act", COPY_ONCLICK);
    tk_set_function("Cut_act", CUT_ONCLICK);
    tk_set_function("Paste_act", PASTE_ONCLICK);
    tk_set_function("SelectAll_act", SELECTALL_ONCLICK);
    tk_set_function("Import_act", IMPORT_ONCLICK);
    tk_set_function("Export_act", EXPORT_ONCLICK);
    tk_set_function("ExportPicture_act", EXPORTPICTURE_ONCLICK);
    tk_set_function("ZoomIn_act", ZOOMIN_ONCLICK);
    tk_set_function("ZoomOut_act", ZOOMOUT_ONCLICK);
    tk_set_function("ActualSize_act", ACTUALSIZE_ONCLICK);
    tk_set_function("FitGraph_act", FITGRAPH_ONCLICK);
    tk_set_function("ArrangeSpring_act", ARRANGESPRING_ONCLICK);
    tk_set_function("ArrangeLayered_act", ARRANGELAYERED_ONCLICK);
    tk_set_function("ArrangeCircle_act", ARRANGECIRCLE_ONCLICK);
    tk_set_function("ArrangeForce_act", ARRANGEFORCE_ONCLICK);
    tk_set_function("ArrangeRadial_act", ARRANGERADIAL_ONCLICK);
    tk_set_function("ArrangePlanar_act", ARRANGEPLANAR_ONCLICK);
}

}  // namespace

// tk_open comes before any widget is made. The images load before build_buttons, the lists are
// built before the frames, and the menu before the dialogs. The Algorithms and Settings dialogs
// are built here but not shown.
void INITIUP() {
    tk_open();
    build_canvas();
    // A missing or faulty image leaves its buttons without a picture; nothing is reported.
    for (const char* file : LED_FILES) tk_load_led(file);
    build_lists();
    Controls c{};
    build_buttons(c);
    build_toggles(c);
    build_menu();
    build_fields(c);
    build_numbers(c);
    build_frames(c);
    build_dialogs(c);
    // The close box runs EXIT_ONCLICK under the name "Exit", the same handler as the File menu's
    // Exit, so closing the window and choosing Exit end the same way.
    tk_set_function("Exit", EXIT_ONCLICK);
    tk_set_attribute(Main_Dialog, "CLOSE_CB", "Exit");
    register_commands();
    // This read comes before show_main_window, which uses the kept place; the Algorithms place
    // waits in the same records until show_algorithms_window.
    read_window_places(WINDOWS_FILE);
    show_main_window();
}
