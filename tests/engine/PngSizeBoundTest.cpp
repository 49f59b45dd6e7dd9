// A picture's header names its size before any pixel: sizes over the engine's largest side are
// refused, and a header claiming more than its data holds costs no more memory than that data.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "LogWatch.h"
#include "engine/render/Image.h"

using engine::Image;

namespace {

// PNG stores its integers with the highest byte first: 16384, which is 0x4000, becomes the bytes
// 00 00 40 00. The braced list builds the string from four characters, so zero bytes are kept.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The checksum covers the type and the data but not the length field, while the length counts
    // the data alone. An empty IEND therefore has length 0 and a checksum over its four type
    // letters.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(static_cast<std::uint32_t>(crc));
}

// An RGBA picture of 8 bits a channel whose data holds `rows` black rows of `width` pixels.
std::string png(std::uint32_t width, std::uint32_t height, bool interlaced, std::uint32_t rows) {
    // The five bytes after the sizes are bit depth 8, colour type 6 (RGBA), compression 0, filter
    // 0 and the interlace flag.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, char(interlaced)};
    // Each row is one filter byte plus four bytes a pixel, so 8 rows of 8192 pixels take 8 * 32769
    // = 262152 bytes. The height plays no part, which lets the header claim more rows than the
    // data holds.
    const std::string raw(std::size_t(rows) * (1 + std::size_t(width) * 4), '\0');  // filter 0, zero pixels
    // Starts as the worst-case size for the buffer. compress() overwrites it with the real size,
    // to which the string is then cut.
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::string data(packed, '\0');
    compress(reinterpret_cast<Bytef*>(&data[0]), &packed, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    data.resize(packed);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

// The process's peak resident memory in KiB, from the last reset.
long peakKiB() {
    // Reads the file word by word until the VmHWM field and its number. The result stays 0 if the
    // field is not found.
    std::ifstream status("/proc/self/status");
    std::string field;
    long kib = 0;
    while (status >> field)
        if (field == "VmHWM:" && status >> kib) break;
    return kib;
}
// On Linux, writing 5 to this file sets the peak back to the memory in use now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A case with both `decodes` and `tooLarge` false fails for another reason, a zero side or too few
// rows, and must give no size warning.
struct SizeCase {
    const char* name;
    std::uint32_t width, height;
    bool interlaced;
    std::uint32_t rows;  // rows the data holds
    bool decodes;
    bool tooLarge;  // refused for its size, with a warning
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

constexpr std::uint32_t kSide = Image::kLargestSide;

class PngSizeBound : public ::testing::TestWithParam<SizeCase> {};

}  // namespace

TEST_P(PngSizeBound, RefusesSizesOverTheLargestSideAndKeepsOnlyTheRowsTheDataHolds) {
    const SizeCase& c = GetParam();
    const std::string bytes = png(c.width, c.height, c.interlaced, c.rows);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int warnings = 0;
    testsupport::LogCapture capture([&](const engine::LogEntry& line) {
        // The comparison adds 0 or 1, so only warnings that name the size limit are counted.
        warnings += line.level == engine::LogLevel::Warning && line.text.find("larger than 8192") != std::string::npos;
    });

    // The picture is already built, so its own bytes belong to the baseline and only the decoder's
    // memory counts as growth.
    resetPeak();
    const long before = peakKiB();
    Image image;
    EXPECT_EQ(image.initWithImageData(data, bytes.size()), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(image.getWidth(), int(c.width));
        EXPECT_EQ(image.getHeight(), int(c.height));
        EXPECT_EQ(image.getDataLen(), std::size_t(c.width) * c.height * 4);
    } else {
        // A square of 8192 claims 8192 * 8192 * 4 bytes, or 256 MiB, so reserving and touching the
        // claimed size would go far over this 16 MiB limit.
        EXPECT_LT(peakKiB() - before, 16 * 1024) << "memory for the claimed size, not for the data";
    }
    int width = -1, height = -1;
    // The size reader looks at the header, so it succeeds for the squares with only 8 rows of data
    // although decoding them fails. Zero sides are refused here too.
    EXPECT_EQ(Image::readPngSize(data, bytes.size(), width, height), !c.tooLarge && c.width && c.height);
    EXPECT_EQ(warnings, c.tooLarge ? 2 : 0) << "a clear line from the decoder and from the size reader";
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PngSizeBound,
    ::testing::Values(SizeCase{"a 1 GiB header", 16384, 16384, false, 0, false, true},
                      SizeCase{"huge width", 16384, 1, false, 1, false, true},
                      SizeCase{"huge height", 1, 16384, false, 16384, false, true},
                      SizeCase{"zero width", 0, 4, false, 4, false, false},
                      SizeCase{"zero height", 4, 0, false, 0, false, false},
                      SizeCase{"one over across", kSide + 1, 1, false, 1, false, true},
                      SizeCase{"one over down", 1, kSide + 1, false, kSide + 1, false, true},
                      SizeCase{"the largest across", kSide, 1, false, 1, true, false},
                      SizeCase{"the largest down", 1, kSide, false, kSide, true, false},
                      SizeCase{"the largest square, 8 rows of data", kSide, kSide, false, 8, false, false},
                      SizeCase{"interlaced, 8 rows of data", kSide, kSide, true, 8, false, false}));
