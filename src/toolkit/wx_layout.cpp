// The wxWidgets backend: building a dialog's windows and sizers from the widget tree, and applying
// attributes to the native controls.
#include <wx/statline.h>

#include <map>
#include <vector>

#include "toolkit/wx_internal.h"

namespace {

// Pixels kept free inside a titled box, right and below, for its drawn border.
constexpr int FRAME_INSET = 6;

// Indexed by widget handle. native() grows it on demand, and clear_natives empties it.
std::vector<NativeWidget> Natives;  // widget h is Natives[h]
// Filled by build_menu with a fresh control id for each Item. The frame's wxEVT_MENU handler reads
// it to find which item was chosen.
std::map<int, Widget> Menu_Ids;     // menu item id -> widget
// build_dialog clears this before each menu bar is built and then turns it into that frame's
// accelerator table. Each entry carries its item's menu id.
std::vector<wxAcceleratorEntry> Extra_Accelerators;  // menu items' second and further shortcuts
// Every menu shortcut with Ctrl and its item, for the windows that have no menu of their own.
std::vector<std::pair<wxAcceleratorEntry, Widget>> Control_Shortcuts;
// The first frame built without a parent dialog. main_frame() returns it and clear_natives resets
// it.
wxFrame* Main_Frame = nullptr;

// Whether a widget grows along each axis. add_to_sizer turns this into a sizer proportion and
// wxEXPAND.
struct Expand {
    bool Horizontal = false;
    bool Vertical = false;
};

// Only exactly "NO" or "no" count as no. Empty, "No" or anything else counts as yes.
bool is_no(std::string_view value) { return value == "NO" || value == "no"; }

// Width x height in dialog units ("SIZE=100x200", "SIZE=20": width only); -1 where not given.
wxSize read_size(std::string_view text) {
    // Each axis stays -1 unless its number parses and is above zero. "100x200" gives (100,200),
    // "20" gives (20,-1), and "x50" gives (-1,50) because the empty width does not parse.
    wxSize size(-1, -1);
    const std::string value(text);
    long width = -1, height = -1;
    size_t x = value.find('x');
    wxString(to_wx(value.substr(0, x))).ToLong(&width);
    if (x != std::string::npos) wxString(to_wx(value.substr(x + 1))).ToLong(&height);
    if (width > 0) size.x = static_cast<int>(width);
    if (height > 0) size.y = static_cast<int>(height);
    return size;
}

// Negative axes are clamped to 0 before converting. Axes that were not given positive go back to
// -1, so SetMinSize leaves them at their default; (100,-1) becomes (pixels,-1).
wxSize to_pixels(wxWindow* window, wxSize dialog_units) {
    wxSize pixels = window->ConvertDialogToPixels(wxSize(std::max(dialog_units.x, 0), std::max(dialog_units.y, 0)));
    return wxSize(dialog_units.x > 0 ? pixels.x : -1, dialog_units.y > 0 ? pixels.y : -1);
}

Expand expand_of(Widget widget);

// A stored EXPAND overrides the fallback. Any value other than YES, HORIZONTAL or VERTICAL (for
// example "NO") turns growth off on both axes. An absent EXPAND keeps the fallback.
Expand expand_attribute(Widget widget, Expand fallback) {
    const std::string* value = stored_attribute(widget, "EXPAND");
    if (!value) return fallback;
    if (*value == "YES") return {true, true};
    if (*value == "HORIZONTAL") return {true, false};
    if (*value == "VERTICAL") return {false, true};
    return {};
}

// Containers grow when one of their children does, unless told otherwise.
Expand expand_of(Widget widget) {
    const WidgetRecord& record = widget_record(widget);
    switch (record.Kind) {
        // A canvas grows both ways unless EXPAND says otherwise.
        case WidgetKind::Canvas:
            return expand_attribute(widget, {true, true});
        case WidgetKind::HBox:
        case WidgetKind::VBox:
        case WidgetKind::Frame:
        case WidgetKind::Radio: {
            Expand children;
            for (Widget child : record.Children) {
                // A Fill child makes the container grow along its own axis. That is horizontal for
                // an HBox and vertical for a VBox, Frame or Radio.
                if (widget_record(child).Kind == WidgetKind::Fill) {
                    (record.Kind == WidgetKind::HBox ? children.Horizontal : children.Vertical) = true;
                    continue;
                }
                // The children's growth is gathered recursively, so a deep canvas makes every box
                // above it grow too.
                Expand e = expand_of(child);
                children.Horizontal |= e.Horizontal;
                children.Vertical |= e.Vertical;
            }
            return expand_attribute(widget, children);
        }
        default:
            // Every other kind grows only where its own EXPAND says.
            return expand_attribute(widget, {});
    }
}

wxBitmap bitmap_of(std::string_view name) {
    const LedImage* image = tk_image(name);
    if (!image) return wxNullBitmap;
    // The product is taken in size_t so the int width and height are not multiplied as ints.
    const size_t count = static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height);
    // wxImage takes ownership of malloc'ed buffers.
    auto* rgb = static_cast<unsigned char*>(malloc(count * 3));
    auto* alpha = static_cast<unsigned char*>(malloc(count));
    // free(nullptr) does nothing, so both buffers can be released whichever allocation failed.
    if (!rgb || !alpha) {
        free(rgb);
        free(alpha);
        return wxNullBitmap;
    }
    // RGBA pixels are split into wxImage's separate RGB and alpha planes. For example, a 2x1 image
    // gives 6 RGB bytes and 2 alpha bytes.
    for (size_t i = 0; i < count; ++i) {
        rgb[3 * i] = image->Rgba[4 * i];
        rgb[3 * i + 1] = image->Rgba[4 * i + 1];
        rgb[3 * i + 2] = image->Rgba[4 * i + 2];
        alpha[i] = image->Rgba[4 * i + 3];
    }
    return wxBitmap(wxImage(image->Width, image->Height, rgb, alpha));
}

// A control whose size changed (a new title or image): every box around it is measured again and
// the window laid out, so a frame shrinks or grows with it instead of keeping its old width.
void lay_out_again(wxWindow* window) {
    // Every window from the control up to its top-level window drops its cached best size. Only
    // that top-level window is then laid out; without a top-level ancestor, nothing is laid out.
    for (wxWindow* w = window; w; w = w->GetParent()) {
        w->InvalidateBestSize();
        if (w->IsTopLevel()) {
            w->Layout();
            return;
        }
    }
}

// A text field with the keyboard keeps the undo keys a text box has: they must not reach the menu's
// Undo and Redo, which act on the graph. (GTK 3's text boxes have no undo of their own.)
void keep_editing_keys(wxTextCtrl* text) {
    text->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Ctrl+Z and Ctrl+Y are not skipped here, so they travel no further. Every other key is
        // skipped on.
        if (event.GetModifiers() & wxMOD_CONTROL && (key == 'Z' || key == 'Y')) return;
        event.Skip();
    });
}

// The user's changes to a text, counted (the program's own use ChangeValue, which sends no event).
void count_edits(Widget widget, wxTextCtrl* text) {
    // Each change the user makes reaches deliver_edit. Skip lets other handlers still see the
    // event.
    text->Bind(wxEVT_TEXT, [widget](wxCommandEvent& event) {
        deliver_edit(widget);
        event.Skip();
    });
}

// Growth along the sizer's direction gives proportion 1, and growth across it gives wxEXPAND. In a
// horizontal sizer, EXPAND=VERTICAL gives proportion 0 with wxEXPAND: the widget fills the height
// but keeps its width. The window is added when given; otherwise the inner sizer is.
void add_to_sizer(Widget widget, wxSizer* sizer, int orientation, wxWindow* window, wxSizer* inner) {
    Expand e = expand_of(widget);
    bool along = orientation == wxHORIZONTAL ? e.Horizontal : e.Vertical;
    bool across = orientation == wxHORIZONTAL ? e.Vertical : e.Horizontal;
    int flags = across ? wxEXPAND : 0;
    if (window)
        sizer->Add(window, along ? 1 : 0, flags);
    else
        sizer->Add(inner, along ? 1 : 0, flags);
}

void build_children(Widget parent, wxWindow* window, wxSizer* sizer, int orientation);

// A box's GAP: pixels between two of its children.
void space_children(Widget widget, wxBoxSizer* box, int orientation) {
    long gap = 0;
    // A missing, unparsable, zero or negative GAP adds nothing.
    if (!to_wx(attribute_or(widget, "GAP", "0")).ToLong(&gap) || gap <= 0) return;
    const wxSizerItemList& items = box->GetChildren();
    for (auto it = items.begin(); it != items.end(); ++it) {
        // The first item and spacers get no border, but an item after a spacer still does. The
        // border sits on the leading side, capped at 100 px. With GAP=4, each later child of a
        // VBox gets 4 px above it.
        if (it == items.begin() || (*it)->IsSpacer()) continue;
        (*it)->SetBorder(static_cast<int>(std::min(gap, 100L)));
        (*it)->SetFlag((*it)->GetFlag() | (orientation == wxHORIZONTAL ? wxLEFT : wxTOP));
    }
}

// A box's MARGIN ("WxH": pixels left and right, above and below its children), as sizers around it.
wxSizer* with_margin(Widget widget, wxSizer* box) {
    // "10" reads as (10,-1), so it gives 10 px left and right and 0 above and below after the
    // clamp. Without a positive margin the box is returned unwrapped.
    const wxSize margin = read_size(attribute_or(widget, "MARGIN", ""));
    if (margin.x <= 0 && margin.y <= 0) return box;
    auto* across = new wxBoxSizer(wxHORIZONTAL);
    across->Add(box, 1, wxEXPAND | wxLEFT | wxRIGHT, std::clamp(margin.x, 0, 100));
    auto* around = new wxBoxSizer(wxVERTICAL);
    around->Add(across, 1, wxEXPAND | wxTOP | wxBOTTOM, std::clamp(margin.y, 0, 100));
    return around;
}

// Left, Right, Home, End and space while the keyboard is inside the frame (but not in a text field,
// which keeps its own keys): for the frame's key callback, and for nothing else.
void take_frame_keys(Widget frame, wxWindow* box) {
    // The hook sits on the top-level window so it sees keys before the focused control does. Every
    // frame with KEYPRESS_CB binds its own hook there.
    wxGetTopLevelParent(box)->Bind(wxEVT_CHAR_HOOK, [frame, box](wxKeyEvent& event) {
        wxWindow* focus = wxWindow::FindFocus();
        bool inside = false;
        // The focus counts as inside when the box is the focus itself or one of its ancestors, for
        // example a button within the frame.
        for (wxWindow* w = focus; w && !inside; w = w->GetParent()) inside = w == box;
        // Shifted arrows, Home and End come back with TK_KEY_SHIFT set, so they match none of the
        // taken keys.
        const int32_t key = key_code(event);
        const bool taken = key == TK_KEY_LEFT || key == TK_KEY_RIGHT || key == TK_KEY_HOME || key == TK_KEY_END || key == ' ';
        if (!inside || !taken || event.HasAnyModifiers() || dynamic_cast<wxTextCtrl*>(focus)) {
            event.Skip();
            return;
        }
        // A taken key is delivered once and not skipped, so the focused control never gets it.
        deliver_key(frame, key, 1);
    });
}

// Makes the native control for a leaf kind and binds its event to the program's callbacks. Any
// other kind gives nullptr, which build_widget then skips.
wxWindow* build_control(Widget widget, wxWindow* parent) {
    const WidgetRecord& record = widget_record(widget);
    wxString title = to_wx(attribute_or(widget, "TITLE", ""));
    switch (record.Kind) {
        case WidgetKind::Label:
            return new wxStaticText(parent, wxID_ANY, title);
        case WidgetKind::Choice: {
            auto* choice = new wxChoice(parent, wxID_ANY);
            choice->Bind(wxEVT_CHOICE, [widget](wxCommandEvent&) { deliver_action(widget); });
            return choice;
        }
        case WidgetKind::Button: {
            // wxBU_EXACTFIT sizes the button to its label rather than to the platform's minimum
            // button width.
            auto* button = new wxButton(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            button->Bind(wxEVT_BUTTON, [widget](wxCommandEvent&) { deliver_action(widget); });
            return button;
        }
        case WidgetKind::Toggle: {
            Widget radio = radio_of(widget);
            if (radio) {
                // The Radio's first toggle starts a new wxRB_GROUP, so the later siblings join it
                // and each Radio's buttons exclude only one another.
                bool first = radio_toggles(radio).front() == widget;
                auto* button = new wxRadioButton(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                                                 first ? wxRB_GROUP : 0);
                button->Bind(wxEVT_RADIOBUTTON, [widget](wxCommandEvent&) { deliver_action(widget); });
                return button;
            }
            auto* box = new wxCheckBox(parent, wxID_ANY, title);
            box->Bind(wxEVT_CHECKBOX, [widget](wxCommandEvent&) { deliver_action(widget); });
            return box;
        }
        case WidgetKind::List: {
            // Tall enough for three items (the panels' count) without a scroll bar: GTK's own
            // measure leaves the last one half hidden and complains of the bar it cannot fit.
            auto* list = new wxListBox(parent, wxID_ANY);
            constexpr int ROW_PADDING = 10;  // a GTK list row's padding and focus line around the text
            // For example, a character height of 17 gives a minimum of 3*(17+10)=81 px. The width
            // is left to the default.
            list->SetMinSize(wxSize(-1, 3 * (list->GetCharHeight() + ROW_PADDING)));
            if (attribute_or(widget, "READONLY", "NO") == "YES") {
                // Shown only: the keyboard passes it by, and a click leaves no row chosen.
                list->SetCanFocus(false);
                list->Bind(wxEVT_LISTBOX, [list](wxCommandEvent&) { list->SetSelection(wxNOT_FOUND); });
                return list;
            }
            // Only the user's choices come as events (the program's own selections send none).
            list->Bind(wxEVT_LISTBOX, [widget](wxCommandEvent&) { deliver_action(widget); });
            return list;
        }
        case WidgetKind::Text: {
            auto* text = new wxTextCtrl(parent, wxID_ANY);
            keep_editing_keys(text);
            count_edits(widget, text);
            return text;
        }
        case WidgetKind::MultiLine: {
            long style = wxTE_MULTILINE | wxHSCROLL;
            // With wxHSCROLL, long lines scroll sideways rather than wrap. BORDER=NO also drops
            // the border.
            if (is_no(attribute_or(widget, "BORDER", "YES"))) style |= wxBORDER_NONE;
            auto* text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
            keep_editing_keys(text);
            count_edits(widget, text);
            return text;
        }
        case WidgetKind::Canvas: {
            wxGLAttributes attributes;
            attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
            auto* canvas = new wxGLCanvas(parent, attributes, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
            wxGLContextAttrs context_attributes;
            context_attributes.CompatibilityProfile().EndList();
            // A context that fails IsOK is deleted, so the canvas's Context is stored as null.
            auto* context = new wxGLContext(canvas, nullptr, &context_attributes);
            if (!context->IsOK()) {
                delete context;
                context = nullptr;
            }
            native(widget).Context = context;
            bind_canvas_events(widget, canvas);
            return canvas;
        }
        default:
            return nullptr;
    }
}

// HBox and VBox become box sizers, a Radio adds its toggles to the enclosing sizer, a Frame
// becomes a bordered panel or a titled box, and a Fill becomes a stretch spacer. Every other kind
// goes through build_control and then has its stored attributes replayed.
void build_widget(Widget widget, wxWindow* parent, wxSizer* sizer, int orientation) {
    const WidgetRecord& record = widget_record(widget);
    switch (record.Kind) {
        case WidgetKind::HBox:
        case WidgetKind::VBox: {
            int inner_orientation = record.Kind == WidgetKind::HBox ? wxHORIZONTAL : wxVERTICAL;
            auto* box = new wxBoxSizer(inner_orientation);
            // Children come first because space_children walks the items already in the box. The
            // margin wraps last so it surrounds the gaps too.
            build_children(widget, parent, box, inner_orientation);
            space_children(widget, box, inner_orientation);
            add_to_sizer(widget, sizer, orientation, nullptr, with_margin(widget, box));
            return;
        }
        case WidgetKind::Radio:
            // A Radio has no window or sizer of its own: its toggles join the enclosing sizer in
            // that sizer's direction.
            build_children(widget, parent, sizer, orientation);
            return;
        case WidgetKind::Frame: {
            if (attribute_or(widget, "TITLE", "").empty()) {
                // An untitled frame is a plain border: a titled box would keep room for the title.
                auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
                auto* inner = new wxBoxSizer(wxVERTICAL);
                build_children(widget, panel, inner, wxVERTICAL);
                panel->SetSizer(inner);
                // SIZE is in dialog units, converted with the parent's font.
                if (const std::string* size = stored_attribute(widget, "SIZE"))
                    panel->SetMinSize(to_pixels(parent, read_size(*size)));
                add_to_sizer(widget, sizer, orientation, panel, nullptr);
                return;
            }
            auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, to_wx(attribute_or(widget, "TITLE", "")));
            // Kept so that a later TITLE reaches the box's label.
            native(widget).Box = box->GetStaticBox();
            if (stored_attribute(widget, "KEYPRESS_CB")) take_frame_keys(widget, box->GetStaticBox());
            // The box's own border takes a few pixels of the room the sizer gives its contents, which
            // it does not count: without this inset, what stands at its right edge is cut off.
            auto* contents = new wxBoxSizer(wxVERTICAL);
            // The children are parented to the static box window itself.
            build_children(widget, box->GetStaticBox(), contents, wxVERTICAL);
            box->Add(contents, 1, wxEXPAND | wxRIGHT | wxBOTTOM, FRAME_INSET);
            if (const std::string* size = stored_attribute(widget, "SIZE"))
                box->SetMinSize(to_pixels(parent, read_size(*size)));
            add_to_sizer(widget, sizer, orientation, nullptr, box);
            return;
        }
        case WidgetKind::Fill:
            // The spacer's proportion of 1 takes a share of any leftover room. expand_of also
            // counts it as growth for the box.
            sizer->AddStretchSpacer(1);
            return;
        case WidgetKind::Separator:
            // The line runs across the box's direction (vertical in a horizontal box), with 2 px
            // on either side, and stretches over the box's depth.
            sizer->Add(new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        orientation == wxHORIZONTAL ? wxLI_VERTICAL : wxLI_HORIZONTAL),
                       0, wxEXPAND | wxLEFT | wxRIGHT, 2);
            return;
        default:
            break;
    }
    wxWindow* window = build_control(widget, parent);
    if (!window) return;
    // Set before the attributes, because apply_attribute does nothing for a widget without a
    // Window.
    native(widget).Window = window;
    // Stored attributes are replayed in record order, so VISIBLE, SIZE, items and values take
    // effect as the control is made.
    for (const Attribute& attribute : record.Attributes) apply_attribute(widget, attribute.Name, attribute.Value);
    add_to_sizer(widget, sizer, orientation, window, nullptr);
}

void build_children(Widget parent, wxWindow* window, wxSizer* sizer, int orientation) {
    for (Widget child : widget_record(parent).Children) build_widget(child, window, sizer, orientation);
}

// Separators, Items and non-empty Submenus are appended. A submenu's first child is the menu built
// recursively, and other entry kinds are ignored.
wxMenu* build_menu(Widget menu) {
    auto* result = new wxMenu;
    for (Widget entry : widget_record(menu).Children) {
        const WidgetRecord& record = widget_record(entry);
        wxString title = to_wx(attribute_or(entry, "TITLE", ""));
        if (record.Kind == WidgetKind::Separator) {
            result->AppendSeparator();
        } else if (record.Kind == WidgetKind::Item) {
            int id = wxWindow::NewControlId();
            Menu_Ids[id] = entry;
            // The first shortcut is shown beside the title (and made an accelerator by it); the others
            // go to the window's accelerator table.
            const wxArrayString shortcuts = wxSplit(to_wx(attribute_or(entry, "SHORTCUT", "")), ';', '\0');
            // The "\t" form makes wx show the first shortcut and handle it. "Ctrl+Z;Ctrl+Shift+Z"
            // gives the label "Undo\tCtrl+Z", and the second shortcut goes to Extra_Accelerators.
            if (!shortcuts.empty() && !shortcuts[0].empty()) title += "\t" + shortcuts[0];
            // Every shortcut with Ctrl, the first included, is kept for run_menu_shortcut.
            for (const wxString& shortcut : shortcuts) {
                wxAcceleratorEntry accelerator;
                if (accelerator.FromString(shortcut) && (accelerator.GetFlags() & wxACCEL_CTRL))
                    Control_Shortcuts.emplace_back(accelerator, entry);
            }
            for (size_t k = 1; k < shortcuts.size(); ++k) {
                wxAcceleratorEntry accelerator;
                if (accelerator.FromString(shortcuts[k])) {
                    // The command id becomes the item's id, so the accelerator sends wxEVT_MENU
                    // with an id that Menu_Ids can resolve.
                    accelerator.Set(accelerator.GetFlags(), accelerator.GetKeyCode(), id);
                    Extra_Accelerators.push_back(accelerator);
                }
            }
            native(entry).Item = result->Append(id, title);
            // ACTIVE=NO already disables the item when it is made.
            if (is_no(attribute_or(entry, "ACTIVE", "YES"))) native(entry).Item->Enable(false);
        } else if (record.Kind == WidgetKind::Submenu && !record.Children.empty()) {
            result->AppendSubMenu(build_menu(record.Children.front()), title);
        }
    }
    return result;
}

wxMenuBar* build_menu_bar(Widget menu) {
    auto* bar = new wxMenuBar;
    for (Widget entry : widget_record(menu).Children) {
        const WidgetRecord& record = widget_record(entry);
        // Only Submenu entries with a menu child become bar menus. Items and separators placed
        // directly in the bar's menu are dropped.
        if (record.Kind == WidgetKind::Submenu && !record.Children.empty())
            bar->Append(build_menu(record.Children.front()), to_wx(attribute_or(entry, "TITLE", "")));
    }
    return bar;
}

long dialog_style(Widget dialog) {
    // Caption and clipped children are always set. MENUBOX also brings the close box, and each
    // flag is on unless its attribute is "NO" or "no".
    long style = wxCAPTION | wxCLIP_CHILDREN;
    if (!is_no(attribute_or(dialog, "MENUBOX", "YES"))) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (!is_no(attribute_or(dialog, "RESIZE", "YES"))) style |= wxRESIZE_BORDER;
    if (!is_no(attribute_or(dialog, "MAXBOX", "YES"))) style |= wxMAXIMIZE_BOX;
    if (!is_no(attribute_or(dialog, "MINBOX", "YES"))) style |= wxMINIMIZE_BOX;
    return style;
}

int margin_of(Widget dialog) {
    long margin = 0;
    // Only the part before 'x' counts, used on all four sides and clamped to 0..100. "8x4" gives
    // 8, and an unparsable margin gives 0.
    wxString(to_wx(attribute_or(dialog, "MARGIN", "0"))).BeforeFirst('x').ToLong(&margin);
    return static_cast<int>(std::clamp(margin, 0L, 100L));
}

}  // namespace

NativeWidget& native(Widget widget) {
    // Negative handles all share slot 0. The vector grows so that any larger handle gets a fresh,
    // empty record.
    if (widget < 0) widget = 0;
    if (static_cast<size_t>(widget) >= Natives.size()) Natives.resize(static_cast<size_t>(widget) + 1);
    return Natives[static_cast<size_t>(widget)];
}

void clear_natives() {
    // Only the records and tables are dropped; no window is destroyed here.
    Natives.clear();
    Menu_Ids.clear();
    Extra_Accelerators.clear();
    Control_Shortcuts.clear();
    Main_Frame = nullptr;
}

// Returns true when the key was taken, even for an inactive item. A focused text field keeps its
// Ctrl keys.
bool run_menu_shortcut(const wxKeyEvent& event) {
    if (!event.ControlDown() || dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus())) return false;
    // The flags are built from Ctrl, Shift and Alt and compared for equality, so Ctrl+Shift+Z does
    // not match Ctrl+Z. The first match wins.
    int flags = wxACCEL_CTRL;
    if (event.ShiftDown()) flags |= wxACCEL_SHIFT;
    if (event.AltDown()) flags |= wxACCEL_ALT;
    const int key = event.GetKeyCode();
    for (const auto& [accelerator, item] : Control_Shortcuts) {
        if (accelerator.GetFlags() != flags || accelerator.GetKeyCode() != key) continue;
        // ACTIVE is read from the stored attribute, not from the menu item.
        if (is_no(attribute_or(item, "ACTIVE", "YES"))) return true;
        deliver_action(item);
        return true;
    }
    return false;
}

wxFrame* main_frame() { return Main_Frame; }

std::string attribute_or(Widget widget, std::string_view name, std::string_view fallback) {
    const std::string* value = stored_attribute(widget, name);
    // The stored value wins even when it is empty.
    return value ? *value : std::string(fallback);
}

wxWindow* build_dialog(Widget dialog) {
    // Each dialog is built once; later calls return the same window.
    if (native(dialog).Window) return native(dialog).Window;
    wxString title = to_wx(attribute_or(dialog, "TITLE", ""));
    Widget parent_dialog = tk_get_handle(attribute_or(dialog, "PARENTDIALOG", ""));
    // A PARENTDIALOG that is not yet built, or that names this dialog itself, gives no parent, and
    // the dialog becomes a top-level frame.
    wxWindow* parent = parent_dialog && parent_dialog != dialog ? native(parent_dialog).Window : nullptr;

    wxTopLevelWindow* window;
    wxWindow* content;
    if (parent) {
        window = new wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, dialog_style(dialog));
        content = window;
        // The main menu's keys with Ctrl (Undo, Redo, ...) work here too.
        window->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
            if (!run_menu_shortcut(event)) event.Skip();
        });
    } else {
        auto* frame = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, dialog_style(dialog));
        if (!Main_Frame) Main_Frame = frame;
        if (Widget menu = tk_get_handle(attribute_or(dialog, "MENU", ""))) {
            // build_menu appends to this list, so clearing it first keeps only this bar's extra
            // shortcuts in the table.
            Extra_Accelerators.clear();
            frame->SetMenuBar(build_menu_bar(menu));
            if (!Extra_Accelerators.empty())
                frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(Extra_Accelerators.size()), Extra_Accelerators.data()));
            frame->Bind(wxEVT_MENU, [](wxCommandEvent& event) {
                auto found = Menu_Ids.find(event.GetId());
                if (found != Menu_Ids.end()) deliver_action(found->second);
            });
        }
        window = frame;
        // Controls of a frame sit in this panel. A wxDialog holds them directly.
        content = new wxPanel(frame);
    }
    native(dialog).Window = window;
    native(dialog).Content = content;
    // For example, when the window manager asks, the close is vetoed and deliver_close decides
    // what happens. On a forced close, Skip lets the default destroy go ahead after the program
    // has been told.
    window->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent& event) {
        // The program decides what closing means; a close it cannot refuse still goes ahead.
        if (event.CanVeto()) event.Veto();
        deliver_close(dialog);
        if (!event.CanVeto()) event.Skip();
    });

    auto* root = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    build_children(dialog, content, inner, wxVERTICAL);
    // The dialog's MARGIN surrounds all its content on every side.
    root->Add(inner, 1, wxEXPAND | wxALL, margin_of(dialog));
    content->SetSizer(root);
    if (content != window) {
        auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
        frame_sizer->Add(content, 1, wxEXPAND);
        // For a frame, a sizer holding the panel fits the frame to it. For a wxDialog, the root
        // sizer sets the dialog's minimum size and fits it.
        window->SetSizerAndFit(frame_sizer);
    } else {
        root->SetSizeHints(window);
    }
    return window;
}

void apply_attribute(Widget widget, std::string_view name, std::string_view value) {
    NativeWidget& n = native(widget);
    const WidgetKind kind = widget_record(widget).Kind;
    // Dialogs, menu items and frames are handled first and return. Any other widget needs a
    // Window, and unknown pairs of name and kind are ignored.
    if (kind == WidgetKind::Dialog) {
        // Showing a dialog builds it on first use. Before that, TITLE or hiding does nothing here,
        // and build_dialog later reads the stored TITLE.
        if (name == "VISIBLE" && !is_no(value)) build_dialog(widget)->Show();
        if (!n.Window) return;
        // build_dialog only ever stores a wxDialog or wxFrame here, both top-level windows.
        auto* top = static_cast<wxTopLevelWindow*>(n.Window);
        if (name == "TITLE") top->SetTitle(to_wx(value));
        if (name == "VISIBLE" && is_no(value)) top->Hide();
        return;
    }
    if (kind == WidgetKind::Item) {
        if (n.Item && name == "TITLE") n.Item->SetItemLabel(to_wx(value));
        if (n.Item && name == "ACTIVE") n.Item->Enable(!is_no(value));
        return;
    }
    if (kind == WidgetKind::Frame) {
        // An untitled frame has no Box, so its TITLE is ignored.
        if (n.Box && name == "TITLE") n.Box->SetLabel(to_wx(value));
        return;
    }
    wxWindow* window = n.Window;
    if (!window) return;
    if (name == "ACTIVE") {
        window->Enable(!is_no(value));
    } else if (name == "VISIBLE") {
        window->Show(!is_no(value));
        // The parent is laid out again so that siblings move into or out of the freed room.
        if (window->GetParent()) window->GetParent()->Layout();
    } else if (name == "TITLE") {
        // TITLE on other kinds, such as Text or List, is ignored.
        if (kind == WidgetKind::Button || kind == WidgetKind::Toggle || kind == WidgetKind::Label) {
            window->SetLabel(to_wx(value));
            // A wrapped label keeps the width it was given and takes the lines it needs.
            if (kind == WidgetKind::Label && attribute_or(widget, "WRAP", "NO") == "YES" && window->GetMinSize().x > 0)
                static_cast<wxStaticText*>(window)->Wrap(window->GetMinSize().x);
            lay_out_again(window);
        }
    } else if (name == "RESERVE" && kind == WidgetKind::Button) {
        // A title the button will take later: room for it is kept from now on, so that taking it
        // moves nothing else in the window (not the canvas: that would be a resize). Set it after
        // the image.
        const wxString title = window->GetLabel();
        window->SetLabel(to_wx(value));
        window->InvalidateBestSize();
        const int reserved = window->GetBestSize().x;
        window->SetLabel(title);
        window->InvalidateBestSize();
        window->SetMinSize(wxSize(std::max(reserved, window->GetBestSize().x), -1));
    } else if (name == "IMAGE" && kind == WidgetKind::Button) {
        auto* button = static_cast<wxButton*>(window);
        wxBitmap bitmap = bitmap_of(value);
        // An unknown image leaves the button as it was, but it is still re-laid out.
        if (bitmap.IsOk()) button->SetBitmap(bitmap, wxLEFT);
        lay_out_again(window);
    } else if (name == "VALUE" && (kind == WidgetKind::List || kind == WidgetKind::Choice)) {
        auto* items = dynamic_cast<wxControlWithItems*>(window);
        long item = 0;
        // VALUE is 1-based: "3" selects index 2 and scrolls the list to it. Zero or an
        // out-of-range value clears the selection, and a non-number changes nothing.
        if (!items || !to_wx(value).ToLong(&item)) return;
        if (item < 1 || item > static_cast<long>(items->GetCount())) {
            items->SetSelection(wxNOT_FOUND);
            return;
        }
        items->SetSelection(static_cast<int>(item - 1));
        if (auto* list = dynamic_cast<wxListBox*>(window)) list->EnsureVisible(static_cast<int>(item - 1));
    } else if (name == "VALUE") {
        if (kind == WidgetKind::Text || kind == WidgetKind::MultiLine) {
            // ChangeValue sends no wxEVT_TEXT, so count_edits does not count it.
            static_cast<wxTextCtrl*>(window)->ChangeValue(to_wx(value));
        } else if (kind == WidgetKind::Toggle) {
            // Only "ON" or "on" turns the toggle on; any other value turns it off.
            bool on = value == "ON" || value == "on";
            if (auto* radio = dynamic_cast<wxRadioButton*>(window))
                radio->SetValue(on);
            else if (auto* box = dynamic_cast<wxCheckBox*>(window))
                box->SetValue(on);
        }
    } else if (name == "NC" && kind == WidgetKind::Text) {
        long limit = 0;
        // Zero or an unparsable NC leaves the current limit as it is.
        if (to_wx(value).ToLong(&limit) && limit > 0) static_cast<wxTextCtrl*>(window)->SetMaxLength(static_cast<unsigned long>(limit));
    } else if (name == "SELECTLINE" && kind == WidgetKind::MultiLine) {
        auto* text = static_cast<wxTextCtrl*>(window);
        long line = 0;
        // Lines are 1-based. "2" selects the text of the second line without its line end, focuses
        // the box and scrolls to it.
        if (!to_wx(value).ToLong(&line) || line < 1 || line > text->GetNumberOfLines()) return;
        const long from = text->XYToPosition(0, line - 1);
        text->SetFocus();
        text->SetSelection(from, from + text->GetLineLength(line - 1));
        text->ShowPosition(from);
    } else if (name == "READONLY" && (kind == WidgetKind::Text || kind == WidgetKind::MultiLine)) {
        // The sense is reversed: the text is editable only when READONLY is "NO" or "no".
        static_cast<wxTextCtrl*>(window)->SetEditable(is_no(value));
    } else if (name == "SIZE" || name == "RASTERSIZE") {
        wxSize size = read_size(value);
        // SIZE is in dialog units; RASTERSIZE is taken as pixels. A canvas is also resized at
        // once.
        if (name == "SIZE") size = to_pixels(window, size);
        window->SetMinSize(size);
        if (kind == WidgetKind::Canvas) window->SetSize(size);
    } else if (name == "BGCOLOR") {
        long r = 0, g = 0, b = 0;
        wxArrayString parts = wxSplit(to_wx(value), ' ');
        // Exactly three parts, split on single spaces, are needed: "255  0 0" splits into four
        // parts and is ignored. Each value is cast to unsigned char, so it wraps modulo 256.
        if (parts.size() == 3 && parts[0].ToLong(&r) && parts[1].ToLong(&g) && parts[2].ToLong(&b))
            window->SetBackgroundColour(wxColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                                 static_cast<unsigned char>(b)));
    } else if ((kind == WidgetKind::List || kind == WidgetKind::Choice) && !name.empty() &&
               name.find_first_not_of("0123456789") == std::string_view::npos) {
        auto* items = dynamic_cast<wxControlWithItems*>(window);
        long item = 0;
        if (!items || !to_wx(name).ToLong(&item) || item < 1 || item > 10000) return;
        while (items->GetCount() < static_cast<unsigned>(item)) items->Append(wxEmptyString);
        items->SetString(static_cast<unsigned>(item - 1), to_wx(value));
    } else if (name == "REMOVEITEM" && kind == WidgetKind::List) {
        // Any REMOVEITEM empties the whole list, whatever its value.
        static_cast<wxListBox*>(window)->Clear();
    }
}

namespace {

// Navigation keys map to TK codes. Otherwise the key's Unicode character is used, or the raw wx
// code when it has none.
int32_t plain_key_code(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_LEFT: return TK_KEY_LEFT;
        case WXK_RIGHT: return TK_KEY_RIGHT;
        case WXK_UP: return TK_KEY_UP;
        case WXK_DOWN: return TK_KEY_DOWN;
        case WXK_HOME: return TK_KEY_HOME;
        case WXK_END: return TK_KEY_END;
        case WXK_F2: return TK_KEY_F2;
        default: break;
    }
    const wxChar unicode = event.GetUnicodeKey();
    if (unicode != WXK_NONE) return static_cast<int32_t>(unicode);
    return static_cast<int32_t>(event.GetKeyCode());
}

}  // namespace

int32_t key_code(const wxKeyEvent& event) {
    const int32_t key = plain_key_code(event);
    // Shift is folded in as TK_KEY_SHIFT only for Tab and codes from TK_KEY_LEFT to TK_KEY_F2;
    // Shift+Tab gives '\t'|TK_KEY_SHIFT. Other keys come without the flag.
    const bool shiftable = key == '\t' || (key >= TK_KEY_LEFT && key <= TK_KEY_F2);
    return shiftable && event.ShiftDown() ? key | TK_KEY_SHIFT : key;
}

wxString to_wx(std::string_view text) {
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, which triggers the
    // Latin-1 retry. An empty input stays empty without a retry.
    wxString result = wxString::FromUTF8(text.data(), text.size());
    // Texts are 8-bit; what is not UTF-8 is taken as Latin-1.
    if (result.empty() && !text.empty()) result = wxString(text.data(), wxConvISO8859_1, text.size());
    return result;
}

std::string from_wx(const wxString& text) {
    wxScopedCharBuffer utf8 = text.ToUTF8();
    // The explicit length keeps any embedded NUL bytes.
    return std::string(utf8.data(), utf8.length());
}
