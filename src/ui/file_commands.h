// What the file commands' callbacks and handlers share: the Open and Save dialogs, which start in
// the folder Saved below the working directory and list graph files, and the ".tgf" completion.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

// Shows the Open or Save dialog. A dialog closed without a name counts as cancelled.
FileChoice choose_graph_file(FileDialogKind kind);

// name, with ".tgf" appended unless it already ends in exactly ".tgf" (upper case does not count).
std::string with_tgf_extension(const std::string& name);

// A save dialog asks about the name as typed; when the program completed it with an extension, a
// file that the completed name would replace is asked about here. False: the user said No.
bool may_replace_completed_name(const std::string& typed, const std::string& target);

// The Save dialog, the name completed with ".tgf". A file the name completed that way would replace
// is asked about first (the dialog itself asks about the name as typed); No counts as cancelled.
FileChoice choose_file_to_save();

// A graph just loaded, imported or begun anew: the Weighted and Oriented buttons show its kind, its
// undo history starts with it (saved: it is what its file holds), and the view suits it.
void begin_graph(bool saved);

// Forgets the commands that waited for a save (exit, load, new): the save they waited for will not
// happen, or did not succeed.
void drop_commands_after_save();
