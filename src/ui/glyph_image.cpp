/*
 * Reads the font's BMP from below the working directory; a failed read prints the file and reason
 * to standard error, then exits with status 1.
 */
#include "ui/glyph_image.h"

#include <cstdio>
#include <cstdlib>

#include "platform/bmp.h"
#include "platform/system.h"

std::string glyph_image_path() { return current_directory() + "/Data/Font.bmp"; }

void read_glyph_image(const std::string& path, Image& image) {
    std::string reason;
    if (read_bmp(path, image, &reason)) return;
    std::fprintf(stderr, "orvane: cannot read the glyph image \"%s\": %s\n", path.c_str(), reason.c_str());
    std::exit(1);
}
