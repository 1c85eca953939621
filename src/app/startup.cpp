#include "app/startup.h"

#include <cstdio>
#include <cstdlib>

#include "app/state.h"
#include "ui/settings_dialog.h"
#include "core/random.h"
#include "platform/safe_file.h"
#include "platform/system.h"
#include "render/createtex.h"
#include "render/font.h"
#include "ui/glyph_image.h"
#include "ui/windows.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "orvane: %s \"%s\": %s\n", what.c_str(), path.c_str(), reason.c_str());
    std::exit(1);
}

// The glyph texture and lists need the canvas's context, which exists once the window is on
// screen; wait for that a little, letting the toolkit map the window.
void wait_for_canvas() {
    for (int attempt = 0; attempt < 200 && !tk_gl_make_current(Canvas); ++attempt) {
        tk_loop_step();
        sleep_milliseconds(10);
    }
}

}  // namespace

void create_scratch_file(const std::string& path) {
    // Written as every other file is: a pipe in its place is refused rather than waited on, and a
    // scratch file the user may write is written even in a folder they may not.
    std::string reason;
    if (!write_file_safely(path, "\r\n", &reason)) fail("cannot create the scratch file", path, reason);
}

void load_glyph_image(const std::string& path) { read_glyph_image(path, Glyph_Image); }

void start_up() {
    seed_random_from_clock();
    create_scratch_file(SCRATCH_FILE);
    INITIUP();
    CREATEGRAPH(Work_Graph, 0, 0, 0);
    load_glyph_image(glyph_image_path());
    wait_for_canvas();
    Font_Texture = CREATETEXTURE(Glyph_Image, 0);
    LOADCONF(SETTINGS_FILE);
    BUILDFONT();
}
