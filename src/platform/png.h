// Writing a picture as a PNG file (raster screen dumps, canvas renders, screenshots in tests).
#pragma once

#include <string>

#include "platform/image.h"

// Writes image to path as an 8-bit RGB PNG, safely as write_file_safely writes (the file it replaces
// stays whole until the new one is). Returns false (and says why in error) on failure.
bool write_png(const std::string& path, const Image& image, std::string* error = nullptr);

// Reads an 8-bit RGB or RGBA PNG (alpha dropped). Returns false on any failure.
bool read_png(const std::string& path, Image& image, std::string* error = nullptr);
