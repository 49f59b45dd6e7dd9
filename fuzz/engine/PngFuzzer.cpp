// Pictures arrive in downloaded packages too: any bytes must decode or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (image.initWithImageData(data, size)) {
        // Touch the corners, so a short pixel buffer shows up under the sanitizers.
        volatile unsigned char sink = image.pixelAt(0, 0)[0];
        sink = image.pixelAt(image.getWidth() - 1, image.getHeight() - 1)[3];
        (void)sink;
    }
    return 0;
}
