// The wxWidgets backend: message boxes, questions, file dialogs and the help window.
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/html/htmlwin.h>

#include "toolkit/backend.h"
#include "toolkit/wx_internal.h"

namespace {

wxFrame* Help_Frame = nullptr;
wxHtmlWindow* Help_View = nullptr;

}  // namespace

void backend_message(std::string_view title, std::string_view text) {
    if (!wxTheApp) return;
    wxMessageDialog dialog(main_frame(), to_wx(text), to_wx(title), wxOK | wxCENTRE);
    dialog.ShowModal();
}

int32_t backend_alarm(std::string_view title, std::string_view text, std::string_view button1,
                      std::string_view button2, std::string_view button3) {
    if (!wxTheApp) return 0;
    const bool three = !button3.empty();
    wxMessageDialog dialog(main_frame(), to_wx(text), to_wx(title), wxYES_NO | (three ? wxCANCEL : 0) | wxCENTRE);
    if (three)
        dialog.SetYesNoCancelLabels(to_wx(button1), to_wx(button2), to_wx(button3));
    else
        dialog.SetYesNoLabels(to_wx(button1), to_wx(button2));
    // Escape and the close box give wxID_CANCEL: with two buttons that counts as the second.
    switch (dialog.ShowModal()) {
        case wxID_YES: return 1;
        case wxID_NO: return 2;
        default: return three ? 0 : 2;
    }
}

namespace {

// The check box some file dialogs carry under the chooser.
struct CheckBoxHook : wxFileDialogCustomizeHook {
    wxString Label;
    bool Value = false;
    wxFileDialogCheckBox* Box = nullptr;
    void AddCustomControls(wxFileDialogCustomize& customize) override {
        Box = customize.AddCheckBox(Label);
        Box->SetValue(Value);
    }
    void TransferDataFromCustomControls() override {
        if (Box) Value = Box->GetValue();
    }
};

}  // namespace

FileChoice backend_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                               const std::string& directory, std::string_view check_label, bool checked) {
    if (!wxTheApp) return {};
    wxString wildcard;
    for (const FileFilter& filter : filters) {
        if (!wildcard.empty()) wildcard += "|";
        wildcard += to_wx(filter.Info) + "|" + to_wx(filter.Pattern);
    }
    long style = kind == FileDialogKind::Open ? wxFD_OPEN : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    CheckBoxHook hook;  // outlives the dialog, as the dialog asks
    hook.Label = to_wx(check_label);
    hook.Value = checked;
    wxFileDialog dialog(main_frame(), to_wx(title), to_wx(directory), wxEmptyString, wildcard, style,
                        wxPoint(10, 10));
    if (!check_label.empty()) dialog.SetCustomizeHook(hook);
    if (dialog.ShowModal() != wxID_OK) return {};
    FileChoice choice{true, from_wx(dialog.GetPath()), dialog.GetFilterIndex()};
    if (!check_label.empty()) choice.Checked = hook.Value;
    return choice;
}

namespace {

// The page shown and the folder its relative links start from.
wxFileName Help_Page;

// Shows a local page from its text. Loading it by name would let the system's MIME table decide how
// to show it, and Debian's maps ".htm" to a type the view shows as source.
void show_help_page(const wxFileName& page, const wxString& anchor) {
    wxFFile file(page.GetFullPath(), "rb");
    wxString text;
    if (!page.FileExists() || !file.IsOpened() || !file.ReadAll(&text, wxConvAuto())) {
        Help_View->SetPage("<html><body><p>The help page " + page.GetFullPath() + " could not be found.</p></body></html>");
        return;
    }
    Help_Page = page;
    Help_View->SetPage(text);
    if (!anchor.empty()) Help_View->LoadPage("#" + anchor);  // a "#" location only scrolls
}

// Links inside the page (to an anchor, or to another local page) are followed here, the same way;
// anything else goes to the desktop's browser.
void follow_link(wxHtmlLinkEvent& event) {
    const wxString href = event.GetLinkInfo().GetHref();
    const wxString anchor = href.AfterFirst('#');
    const wxString target = href.BeforeFirst('#');
    if (target.empty()) {
        Help_View->LoadPage("#" + anchor);
    } else if (target.Contains("://") && !target.StartsWith("file://")) {
        wxLaunchDefaultBrowser(href);
    } else {
        wxFileName page(target.StartsWith("file://") ? target.Mid(7) : target);
        if (page.IsRelative()) page.MakeAbsolute(Help_Page.GetPath());
        show_help_page(page, anchor);
    }
}

}  // namespace

void backend_help(const std::string& path) {
    if (!wxTheApp) return;
    if (!Help_Frame) {
        Help_Frame = new wxFrame(main_frame(), wxID_ANY, "Help", wxDefaultPosition, wxSize(640, 520));
        Help_View = new wxHtmlWindow(Help_Frame);
        Help_View->Bind(wxEVT_HTML_LINK_CLICKED, follow_link);
        // Closing the help window keeps it for the next time.
        Help_Frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
            if (event.CanVeto()) {
                event.Veto();
                Help_Frame->Hide();
            } else {
                Help_Frame = nullptr;
                Help_View = nullptr;
                event.Skip();
            }
        });
        // Escape and Ctrl+W close it, as they close a desktop program's secondary window; the main
        // menu's other keys with Ctrl act on the graph from here as well.
        Help_Frame->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
            const bool close = (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) ||
                               (event.GetKeyCode() == 'W' && event.GetModifiers() == wxMOD_CONTROL);
            if (close)
                Help_Frame->Hide();
            else if (!run_menu_shortcut(event))
                event.Skip();
        });
        Help_Frame->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == Help_Frame) {
                Help_Frame = nullptr;
                Help_View = nullptr;
            }
            event.Skip();
        });
    }
    wxFileName page(to_wx(path));
    page.MakeAbsolute();
    show_help_page(page, "");
    Help_Frame->Show();
    Help_Frame->Raise();
}

std::string backend_help_text() {
    if (!Help_Frame || !Help_View || !Help_Frame->IsShown()) return {};
    return from_wx(Help_View->ToText());
}
