#include "app/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/state.h"
#include "ui/settings_dialog.h"
#include "core/random.h"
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
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) fail("cannot create the scratch file", path, std::strerror(errno));
    bool written = std::fputs("\r\n", file) >= 0;
    int saved_errno = errno;
    if (std::fclose(file) != 0 || !written)
        fail("cannot write the scratch file", path, std::strerror(written ? errno : saved_errno));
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
