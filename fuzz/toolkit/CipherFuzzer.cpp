// The first 16 bytes are the key, the rest a buffer of any length: enciphering changes nothing
// past the whole blocks, and deciphering restores every byte.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "AES.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size < AES::kBlockSize) return 0;
    const size_t length = size - AES::kBlockSize;
    const unsigned char* plain = data + AES::kBlockSize;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[length ? length : 1]);
    std::memcpy(buffer.get(), plain, length);

    AES aes(data);
    aes.Cipher(buffer.get(), length);
    const size_t whole = length / AES::kBlockSize * AES::kBlockSize;
    if (std::memcmp(buffer.get() + whole, plain + whole, length - whole) != 0) std::abort();
    aes.InvCipher(buffer.get(), length);
    if (std::memcmp(buffer.get(), plain, length) != 0) std::abort();
    return 0;
}
