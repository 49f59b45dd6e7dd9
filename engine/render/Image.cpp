/*
 * Loads PNG data into 8-bit RGBA rows, takes pixels from memory or the framebuffer, and writes
 * them back out as PNG. Decoding checks the signature and size, has libpng convert every colour
 * type to four channels, then reads row by row or, for interlaced data, all at once. libpng errors
 * and a requested stop both jump back to one cleanup point. The loaders touch the stored picture
 * only after success, so a failed load leaves the previous one.
 */
#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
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
    // offset never exceeds length, so the subtraction cannot wrap. png_error does not return.
    if (reader->length - reader->offset < count) png_error(png, "truncated PNG");
    std::memcpy(out, reader->bytes + reader->offset, count);
    reader->offset += count;
}

void reportPngWarning(png_structp, png_const_charp) {}

// A side over the bound is refused with a line saying so; a zero side is only damage.
bool sizeFits(png_uint_32 width, png_uint_32 height) {
    if (width == 0 || height == 0) return false;
    if (width <= png_uint_32(Image::kLargestSide) && height <= png_uint_32(Image::kLargestSide)) return true;
    logWarning("engine", "picture of %u x %u pixels refused: larger than %d pixels a side", unsigned(width),
               unsigned(height), Image::kLargestSide);
    return false;
}

// Decodes the rows one by one, each kept only once the data has held it: a header claiming a
// picture that its data does not hold costs the rows it has, not the whole picture.
void readRows(png_structp png, png_uint_32 height, std::size_t stride, std::vector<unsigned char>& pixels,
              const std::atomic<bool>* stop) {
    const std::size_t whole = stride * height;
    for (png_uint_32 y = 0; y < height; ++y) {
        // A stop takes the same way out as a decoding error: the jump ends in initWithImageData,
        // which cleans up and returns false.
        if (stop && stop->load(std::memory_order_relaxed)) png_error(png, "decode stopped");
        if (pixels.size() == pixels.capacity())
            pixels.reserve(std::min(whole, std::max(pixels.size() * 2, stride * 16)));
        // The row pointer is taken after this, as growing may move the buffer. Room starts at 16
        // rows and doubles up to the whole size: with a 400-byte stride, 6400 bytes, then 12800.
        pixels.resize(pixels.size() + stride);
        png_read_row(png, &pixels[std::size_t(y) * stride], nullptr);
    }
}

// An interlaced picture fills its rows in seven passes, so the decoder needs all of them at once:
// the caller first checks that the data can hold them.
void readInterlaced(png_structp png, png_uint_32 height, std::size_t stride, std::vector<unsigned char>& pixels,
                    std::vector<png_bytep>& rows) {
    pixels.resize(stride * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &pixels[std::size_t(y) * stride];
    png_read_image(png, rows.data());
}

// Each byte is widened before shifting, so a high bit in the first cannot overflow an int. Bytes
// 0, 0, 1, 44 give 300.
png_uint_32 bigEndian32(const unsigned char* at) {
    return png_uint_32(at[0]) << 24 | png_uint_32(at[1]) << 16 | png_uint_32(at[2]) << 8 | png_uint_32(at[3]);
}

// Calls visit(type, size) for each whole chunk after the signature (its data follows the type)
// until it answers false; false when a chunk is cut short or the bytes end first.
template <class Visit>
bool walkChunks(const unsigned char* bytes, std::size_t length, Visit visit) {
    constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
    // Needs length to be at least 8, which the callers check. The size test keeps `at` within
    // length, so neither subtraction wraps. A 13-byte chunk at 8 moves `at` to 33.
    for (std::size_t at = 8; length - at >= kChunkFrame;) {
        const png_uint_32 size = bigEndian32(bytes + at);
        if (size > length - at - kChunkFrame) return false;
        if (!visit(bytes + at + 4, size)) return true;
        at += kChunkFrame + size;
    }
    return false;
}

// Whether the image data chunks are long enough to inflate to `packed` bytes: deflate expands
// at most 1032 times.
bool dataCanHold(const unsigned char* bytes, std::size_t length, std::uint64_t packed) {
    constexpr std::uint64_t kLargestInflation = 1032;
    std::uint64_t compressed = 0;
    walkChunks(bytes, length, [&](const unsigned char* type, png_uint_32 size) {
        if (std::memcmp(type, "IDAT", 4) == 0) compressed += size;
        return std::memcmp(type, "IEND", 4) != 0;
    });
    // For example, 40000 packed bytes need at least 39 compressed ones: 38 * 1032 is 39216, 39 *
    // 1032 is 40248.
    return packed <= compressed * kLargestInflation;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    bool ok = false;
    const std::string bytes = FileUtils::getInstance()->getFileData(path, &ok);
    return ok && initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool Image::initWithImageData(const unsigned char* bytes, std::size_t length, const std::atomic<bool>* stop) {
    if (!bytes || length < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, reportPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    // libpng reports errors by longjmp: nothing with a destructor may be created below this point.
    if (!info || setjmp(png_jmpbuf(png))) {
        // Both pointers are set before setjmp and stay unchanged while decoding, so they are still
        // good after a jump.
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    // Starts at 0: libpng has not been told that the signature was checked, so it reads those 8
    // bytes itself.
    MemoryReader reader{bytes, length, 0};
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (!sizeFits(width, height)) png_error(png, "bad size");
    // Size of the stored rows before any conversion, so it is taken ahead of the transforms below.
    // Ten 1-bit grey pixels take (10 + 7) / 8 = 2 bytes a row.
    const std::uint64_t packed =
        (std::uint64_t(width) * png_get_channels(png, info) * png_get_bit_depth(png, info) + 7) / 8 * height;
    const int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Gives pictures without alpha an opaque fourth byte; those that have alpha keep their own.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    const bool interlaced = png_set_interlace_handling(png) > 1;
    // Applies the requested conversions to info, so the row size checked next is that of the
    // output.
    png_read_update_info(png, info);
    const std::size_t stride = std::size_t(width) * 4;
    // The row buffers are laid out at four bytes a pixel; a longer row would be written past its
    // end.
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row size");
    if (interlaced) {
        if (!dataCanHold(bytes, length, packed)) png_error(png, "image data too short");
        readInterlaced(png, height, stride, pixels, rows);
    } else {
        readRows(png, height, stride, pixels, stop);
    }
    // Reads on to the end chunk, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    pixels_ = std::move(pixels);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    return true;
}

// Gets the size from the chunk headers without inflating anything. The outputs are written only on
// success.
bool Image::readPngSize(const unsigned char* bytes, std::size_t length, int& width, int& height) {
    if (!bytes || length < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    png_uint_32 w = 0, h = 0;
    bool first = true, ended = false;
    const bool whole = walkChunks(bytes, length, [&](const unsigned char* type, png_uint_32 size) {
        if (first) {
            first = false;
            // The header chunk must come first with 13 bytes of data, which start 4 bytes after
            // the type: width, then height.
            if (size != 13 || std::memcmp(type, "IHDR", 4) != 0) return false;
            w = bigEndian32(type + 4);
            h = bigEndian32(type + 8);
            if (!sizeFits(w, h)) return false;
        }
        ended = std::memcmp(type, "IEND", 4) == 0;
        return !ended;
    });
    // A rejected header also stops the walk early and makes `whole` true, so reaching the end
    // chunk is checked separately.
    if (!whole || !ended) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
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
    // GL returns the bottom row first, so the copy below flips it: with height 3, row 0 comes from
    // row 2. The separate buffer also keeps the old picture if the read fails.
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
    // libpng write errors land here as well, and the half-written file is removed.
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
    // Buffered bytes may reach the disk only on closing, so a failure there counts as a failed
    // save.
    return std::fclose(file) == 0;
}

// count is in pixels, not bytes; zero pixels count as opaque.
bool everyPixelOpaque(const unsigned char* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

// Does not flush the quad batch, so quads still pending are not in the picture.
bool saveFramebufferToPng(const std::string& path, int x, int y, int width, int height) {
    Image image;
    return image.initWithFramebuffer(x, y, width, height) && image.saveToFile(path);
}

}  // namespace engine
