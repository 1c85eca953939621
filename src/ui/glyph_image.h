// The canvas font's glyph image, Data/Font.bmp below the working directory: read once at start-up
// and kept for the whole run (every rebuild of the font after a resize uses that copy, so the file
// going away later costs nothing). The editor cannot draw text without it, so a picture that cannot
// be read at start-up ends the program.
#pragma once

#include <string>

#include "platform/image.h"

// <current directory>/Data/Font.bmp
std::string glyph_image_path();

// Reads the picture at path into image. On failure (a pipe or a folder in its place included) the
// process ends with status 1 after one line on standard error naming the file and the reason.
void read_glyph_image(const std::string& path, Image& image);
