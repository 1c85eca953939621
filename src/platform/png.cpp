#include "platform/png.h"

#include <png.h>

#include <cstring>

#include "platform/safe_file.h"

namespace {

void set_error(std::string* error, const std::string& text) {
    if (error) *error = text;
}

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// The whole PNG file in memory; false only when libpng gives up (out of memory).
bool encode_png(const Image& image, std::string& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, image.Width, image.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t row = 0; row < image.Height; ++row)
        png_write_row(png, image.Pixels.data() + static_cast<size_t>(row) * image.Width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Encoded first, then written as every other file is: a failed write (a full disk) leaves the picture
// it would have replaced, and a pipe or a device in its place is refused without waiting.
bool write_png(const std::string& path, const Image& image, std::string* error) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height * 3) {
        set_error(error, "empty or malformed picture");
        return false;
    }
    std::string bytes;
    if (!encode_png(image, bytes)) {
        set_error(error, "out of memory");
        return false;
    }
    return write_file_safely(path, bytes, error);
}

bool read_png(const std::string& path, Image& image, std::string* error) {
    png_image reader;
    std::memset(&reader, 0, sizeof reader);
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) {
        set_error(error, reader.message);
        return false;
    }
    reader.format = PNG_FORMAT_RGB;
    Image result;
    result.Width = static_cast<int32_t>(reader.width);
    result.Height = static_cast<int32_t>(reader.height);
    result.Pixels.resize(PNG_IMAGE_SIZE(reader));
    if (!png_image_finish_read(&reader, nullptr, result.Pixels.data(), 0, nullptr)) {
        set_error(error, reader.message);
        png_image_free(&reader);
        return false;
    }
    image = std::move(result);
    return true;
}
