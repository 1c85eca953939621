// The wxWidgets backend: message boxes, questions, file dialogs and the help window.
#include <wx/filedlg.h>
#include <wx/filename.h>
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
                      std::string_view button2) {
    if (!wxTheApp) return 2;
    wxMessageDialog dialog(main_frame(), to_wx(text), to_wx(title), wxYES_NO | wxCENTRE);
    dialog.SetYesNoLabels(to_wx(button1), to_wx(button2));
    return dialog.ShowModal() == wxID_YES ? 1 : 2;
}

FileChoice backend_file_dialog(FileDialogKind kind, std::string_view title, std::string_view filter,
                               std::string_view filter_info, const std::string& directory) {
    if (!wxTheApp) return {};
    wxString wildcard = to_wx(filter_info) + "|" + to_wx(filter);
    long style = kind == FileDialogKind::Open ? wxFD_OPEN : wxFD_SAVE;
    wxFileDialog dialog(main_frame(), to_wx(title), to_wx(directory), wxEmptyString, wildcard, style,
                        wxPoint(10, 10));
    if (dialog.ShowModal() != wxID_OK) return {};
    return {true, from_wx(dialog.GetPath())};
}

void backend_help(const std::string& path) {
    if (!wxTheApp) return;
    if (!Help_Frame) {
        Help_Frame = new wxFrame(main_frame(), wxID_ANY, "Help", wxDefaultPosition, wxSize(640, 520));
        Help_View = new wxHtmlWindow(Help_Frame);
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
        Help_Frame->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == Help_Frame) {
                Help_Frame = nullptr;
                Help_View = nullptr;
            }
            event.Skip();
        });
    }
    wxFileName file(to_wx(path));
    file.MakeAbsolute();
    if (file.FileExists())
        Help_View->LoadPage(file.GetFullPath());
    else
        Help_View->SetPage("<html><body><p>The help page " + file.GetFullPath() + " could not be found.</p></body></html>");
    Help_Frame->Show();
    Help_Frame->Raise();
}
