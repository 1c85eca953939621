// The wxWidgets backend: the one-line entry over the canvas, and the clipboard.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "toolkit/backend.h"
#include "toolkit/wx_internal.h"

namespace {

// The entry is a small borderless window of its own floating over the canvas: a text field inside
// the canvas would be painted over by OpenGL.
wxFrame* Entry_Frame = nullptr;
wxTextCtrl* Entry_Text = nullptr;
wxStaticText* Entry_Note = nullptr;
// Each entry's events carry its number: a closed entry's late events (its focus lost as it goes)
// must not answer for the next one.
int Entry_Number = 0;

constexpr int ENTRY_CHARACTERS = 14;  // wide enough for a value or a weight, and a few more

void answer(int number, int32_t outcome) {
    if (number != Entry_Number || !Entry_Text) return;
    deliver_entry(outcome, outcome == TK_ENTRY_APPLY ? from_wx(Entry_Text->GetValue()) : std::string());
}

}  // namespace

void backend_canvas_entry(Widget canvas, int32_t x, int32_t y, std::string_view text) {
    backend_canvas_entry_close();
    wxWindow* window = native(canvas).Window;
    if (!window || !window->IsShownOnScreen()) return;
    const int number = ++Entry_Number;
    Entry_Frame = new wxFrame(wxGetTopLevelParent(window), wxID_ANY, wxEmptyString, window->ClientToScreen(wxPoint(x, y)),
                              wxDefaultSize, wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_SIMPLE);
    auto* panel = new wxPanel(Entry_Frame);
    Entry_Text = new wxTextCtrl(panel, wxID_ANY, to_wx(text), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    Entry_Text->SetMinSize(wxSize(Entry_Text->GetCharWidth() * ENTRY_CHARACTERS, -1));
    Entry_Note = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    Entry_Note->SetForegroundColour(wxColour(180, 0, 0));
    Entry_Note->Hide();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(Entry_Text, 0, wxEXPAND);
    sizer->Add(Entry_Note, 0, wxLEFT | wxRIGHT, 3);
    panel->SetSizer(sizer);
    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    frame_sizer->Add(panel, 1, wxEXPAND);
    Entry_Frame->SetSizerAndFit(frame_sizer);

    Entry_Text->Bind(wxEVT_TEXT_ENTER, [number](wxCommandEvent&) { answer(number, TK_ENTRY_APPLY); });
    Entry_Text->Bind(wxEVT_KEY_DOWN, [number](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            answer(number, TK_ENTRY_CANCEL);
        else
            event.Skip();
    });
    // A click anywhere else takes the keyboard away: that leaves the entry, as Escape does. Answered
    // after the event, as the answer destroys the window that has it.
    Entry_Text->Bind(wxEVT_KILL_FOCUS, [number](wxFocusEvent& event) {
        event.Skip();
        wxTheApp->CallAfter([number] { answer(number, TK_ENTRY_CANCEL); });
    });
    Entry_Frame->Show();
    Entry_Frame->Raise();
    Entry_Text->SetFocus();
    Entry_Text->SelectAll();
}

void backend_canvas_entry_note(std::string_view note) {
    if (!Entry_Note || !Entry_Frame) return;
    Entry_Note->SetLabel(to_wx(note));
    Entry_Note->Show(!note.empty());
    Entry_Frame->GetSizer()->SetSizeHints(Entry_Frame);
    Entry_Text->SetFocus();
    Entry_Text->SelectAll();
}

void backend_canvas_entry_close() {
    if (!Entry_Frame) return;
    wxFrame* frame = Entry_Frame;
    Entry_Frame = nullptr;
    Entry_Text = nullptr;
    Entry_Note = nullptr;
    ++Entry_Number;
    frame->Hide();
    frame->Destroy();
}

void backend_clipboard_put(std::string_view text, std::string_view graph) {
    if (!wxTheClipboard || !wxTheClipboard->Open()) return;
    auto* both = new wxDataObjectComposite;
    both->Add(new wxTextDataObject(to_wx(text)), true);
    if (!graph.empty()) {
        auto* ours = new wxCustomDataObject(wxDataFormat(TK_GRAPH_FORMAT));
        ours->SetData(graph.size(), graph.data());
        both->Add(ours);
    }
    wxTheClipboard->SetData(both);
    wxTheClipboard->Close();
}

bool backend_clipboard_get(std::string& text, std::string& graph) {
    if (!wxTheClipboard || !wxTheClipboard->Open()) return false;
    const wxDataFormat ours(TK_GRAPH_FORMAT);
    if (wxTheClipboard->IsSupported(ours)) {
        wxCustomDataObject data(ours);
        if (wxTheClipboard->GetData(data) && data.GetSize() > 0)
            graph.assign(static_cast<const char*>(data.GetData()), data.GetSize());
    }
    bool got = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            text = from_wx(data.GetText());
            got = true;
        }
    }
    wxTheClipboard->Close();
    return got;
}
