// Label texts come from tables, saves and the network: any bytes must lay out and rasterise.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/TextRasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    engine::FontDefinition font;
    font.fontSize = 4 + data[0] % 28;
    font.dimensions = engine::Size(static_cast<float>(data[1] % 4 * 40), static_cast<float>(data[2] % 3 * 20));
    font.hAlignment = static_cast<engine::TextHAlignment>(data[1] / 64 % 3);
    font.vAlignment = static_cast<engine::TextVAlignment>(data[2] / 64 % 3);
    engine::TextBitmap bitmap;
    engine::rasterizeText(std::string(reinterpret_cast<const char*>(data + 3), size - 3), font, bitmap);
    return 0;
}
