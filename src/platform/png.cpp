#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

void set_error(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

bool write_png(const std::string& path, const Image& image, std::string* error) {
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height * 3) {
        set_error(error, "empty or malformed picture");
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        set_error(error, std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        set_error(error, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        set_error(error, "write failed");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.Width, image.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t row = 0; row < image.Height; ++row)
        png_write_row(png, image.Pixels.data() + static_cast<size_t>(row) * image.Width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        set_error(error, std::strerror(errno));
        return false;
    }
    return true;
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
