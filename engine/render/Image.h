#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Pixels in memory: always 8-bit RGBA, rows top to bottom.
class Image : public Ref {
public:
    Image() = default;

    // The largest side of a picture the engine decodes (a texture of the phones it runs on
    // takes no more); a larger one is refused with a warning before any pixel is kept.
    static constexpr int kLargestSide = 8192;

    // Decodes a PNG of any colour type and depth; false on a missing or damaged file or one over
    // the largest side. Memory follows the rows the data holds, not the size its header claims
    // (an interlaced picture, decoded in passes, takes its whole size at once).
    bool initWithImageFile(const std::string& path);
    // A decode given `stop` gives up (false, keeping nothing) at the first row after it is set.
    bool initWithImageData(const unsigned char* bytes, std::size_t length,
                           const std::atomic<bool>* stop = nullptr);
    bool initWithRawData(const unsigned char* rgba, int width, int height);
    // The size in a PNG's header without decoding it; false unless its chunks are whole, the
    // first the header and the last the end, and the size one that decoding accepts.
    static bool readPngSize(const unsigned char* bytes, std::size_t length, int& width, int& height);
    // Reads back a rectangle of the current framebuffer (GL origin bottom-left).
    bool initWithFramebuffer(int x, int y, int width, int height);

    bool saveToFile(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const unsigned char* getData() const { return pixels_.data(); }
    std::size_t getDataLen() const { return pixels_.size(); }
    // Pixel (x, y) counted from the top-left corner, as four bytes.
    const unsigned char* pixelAt(int x, int y) const { return &pixels_[(std::size_t(y) * width_ + x) * 4]; }

private:
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
};

// Whether every one of `count` RGBA pixels has full alpha.
bool everyPixelOpaque(const unsigned char* rgba, std::size_t count);

// Writes a rectangle of the current framebuffer to a PNG file.
bool saveFramebufferToPng(const std::string& path, int x, int y, int width, int height);

}  // namespace engine
