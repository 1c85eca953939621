#include "ui/settings_dialog.h"

#include "app/state.h"
#include "core/number.h"
#include "settings/settings_file.h"
#include "toolkit/toolkit.h"
#include "ui/handlegui.h"

namespace {

Widget two_buttons() { return tk_get_handle("Radio2"); }
Widget three_buttons() { return tk_get_handle("Radio3"); }
Widget vertex_id_toggle() { return tk_find("ToggleVertID_act"); }
Widget auto_refresh_toggle() { return tk_find("ToggleRefresh_act"); }
Widget radius_field() { return tk_find("Radius_act"); }
Widget degree_radius_toggle() { return tk_find("Sister_act"); }
Widget vertex_text_toggle() { return tk_find("ToggleText_act"); }

void tick(Widget toggle, bool on) { tk_set_attributes(toggle, on ? "VALUE=ON" : "VALUE=OFF"); }

bool is_ticked(Widget toggle) { return tk_get_attribute(toggle, "VALUE") == "ON"; }

// The field holds one line; anything after a line break would become a line of its own in the file.
std::string first_line(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

void apply(const SETTINGS_READ& read) {
    if (read.Mouse_Nb_Buttons) {
        Mouse_Nb_Buttons = *read.Mouse_Nb_Buttons;
        tick(Mouse_Nb_Buttons == 2 ? two_buttons() : three_buttons(), true);  // the partner goes off
    }
    if (read.Show_Vertex_ID) {
        Show_Vertex_ID = *read.Show_Vertex_ID;
        tick(vertex_id_toggle(), Show_Vertex_ID == 1);
    }
    if (read.Vertex_Radius) {
        Vertex_Radius = *read.Vertex_Radius;
        tk_set_attribute(radius_field(), "VALUE", decimal_text(Vertex_Radius));
    }
    if (read.Degree_Relative_Radius) {
        Degree_Relative_Radius = *read.Degree_Relative_Radius;
        tick(degree_radius_toggle(), Degree_Relative_Radius == 1);
    }
    if (read.Show_Vertices_Value) {
        Show_Vertices_Value = *read.Show_Vertices_Value;
        tick(vertex_text_toggle(), Show_Vertices_Value == 1.0f);
    }
}

}  // namespace

void LOADCONF(const std::string& file_name) {
    Infos_Dirty = 1;
    SETTINGS_READ read;
    // Without a readable file the values in force stay (at the first start, the initial ones).
    if (READ_SETTINGS_FILE(file_name, read)) apply(read);
}

void SAVECONF(const std::string& file_name) {
    Infos_Dirty = 1;
    SETTINGS_CONTROLS controls;
    controls.Two_Buttons = is_ticked(two_buttons());
    controls.Show_Vertex_ID = is_ticked(vertex_id_toggle());
    controls.Auto_Refresh = is_ticked(auto_refresh_toggle());
    controls.Radius_Text = first_line(tk_get_attribute(radius_field(), "VALUE"));
    controls.Degree_Relative_Radius = is_ticked(degree_radius_toggle());
    controls.Show_Vertices_Text = is_ticked(vertex_text_toggle());
    std::string error;
    if (!WRITE_SETTINGS_FILE(file_name, controls, &error))
        tk_message("Settings", "The settings could not be written to " + file_name + ": " + error);
}

void handle_settings_ok() {
    Infos_Dirty = 1;
    SAVECONF(SETTINGS_FILE);
    // Applies what the file now holds: the new settings, or the old ones when it could not be written.
    LOADCONF(SETTINGS_FILE);
    Pending_Command = CMD_NONE;
}
