#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>
#include <cstring>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

struct MemoryReader {
    const unsigned char* bytes;
    std::size_t length;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->length - reader->offset < count) png_error(png, "truncated PNG");
    std::memcpy(out, reader->bytes + reader->offset, count);
    reader->offset += count;
}

void reportPngWarning(png_structp, png_const_charp) {}

constexpr png_uint_32 kLargestSide = 16384;

png_uint_32 bigEndian32(const unsigned char* at) {
    return png_uint_32(at[0]) << 24 | png_uint_32(at[1]) << 16 | png_uint_32(at[2]) << 8 | png_uint_32(at[3]);
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    bool ok = false;
    const std::string bytes = FileUtils::getInstance()->getFileData(path, &ok);
    return ok && initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool Image::initWithImageData(const unsigned char* bytes, std::size_t length) {
    if (!bytes || length < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, reportPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    // libpng reports errors by longjmp: nothing with a destructor may be created below this point.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    MemoryReader reader{bytes, length, 0};
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) png_error(png, "bad size");
    const int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "unexpected row size");
    pixels.resize(std::size_t(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &pixels[std::size_t(y) * width * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    pixels_ = std::move(pixels);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    return true;
}

bool Image::readPngSize(const unsigned char* bytes, std::size_t length, int& width, int& height) {
    if (!bytes || length < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
    std::size_t at = 8;
    png_uint_32 w = 0, h = 0;
    while (length - at >= kChunkFrame) {
        const png_uint_32 size = bigEndian32(bytes + at);
        if (size > length - at - kChunkFrame) return false;
        const unsigned char* type = bytes + at + 4;
        if (at == 8) {
            if (size != 13 || std::memcmp(type, "IHDR", 4) != 0) return false;
            w = bigEndian32(type + 4);
            h = bigEndian32(type + 8);
            if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return false;
        }
        at += kChunkFrame + size;
        if (std::memcmp(type, "IEND", 4) == 0) {
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
    }
    return false;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    pixels_.assign(rgba, rgba + std::size_t(width) * height * 4);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::initWithFramebuffer(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> bottomUp(std::size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    pixels_.resize(bottomUp.size());
    const std::size_t stride = std::size_t(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[row * stride], &bottomUp[(height - 1 - row) * stride], stride);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (pixels_.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, reportPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        std::remove(path.c_str());
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) png_write_row(png, const_cast<png_bytep>(pixelAt(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

bool saveFramebufferToPng(const std::string& path, int x, int y, int width, int height) {
    Image image;
    return image.initWithFramebuffer(x, y, width, height) && image.saveToFile(path);
}

}  // namespace engine
