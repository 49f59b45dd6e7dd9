// Decodes arbitrary text (an exact-size copy, so any over-read trips the sanitizer) and checks
// that encoding then decoding gives the bytes back.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ZBase64.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::unique_ptr<char[]> text(new char[size ? size : 1]);
    std::memcpy(text.get(), data, size);
    ZBase64 codec;
    int count = 0;
    const std::string decoded = codec.Decode(text.get(), size, count);
    if (count != static_cast<int>(decoded.size())) std::abort();

    int length = 0;
    if (unsigned char* bytes = unbase64(text.get(), static_cast<int>(size), &length)) std::free(bytes);

    const std::string coded = codec.Encode(data, size);
    count = 0;
    const std::string back = codec.Decode(coded.data(), coded.size(), count);
    if (back.size() != size || std::memcmp(back.data(), data, size) != 0) std::abort();
    return 0;
}
