// Start-up: the scratch file, the windows, the empty working graph, the glyph texture, the settings
// and the font, in that order. A failure that leaves the editor unable to work ends the process with
// status 1 after one line on standard error naming what failed and the file involved.
#pragma once

#include <string>

void start_up();

// The two fatal steps, on their own for tests. Each ends the process on failure.
void create_scratch_file(const std::string& path);
void load_glyph_image(const std::string& path);
