#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// MD5 digests as RFC 1321 defines them: init, update any number of times, finalize, hexdigest.
class MD5 {
public:
    using size_type = size_t;

    MD5();
    // Digest of a whole text: init, update, finalize.
    explicit MD5(const std::string& text);

    void init();
    void update(const unsigned char* input, size_type length);
    void update(const char* input, size_type length);
    MD5& finalize();
    // 32 lowercase hex characters; empty before finalize().
    std::string hexdigest() const;

    friend std::ostream& operator<<(std::ostream& out, const MD5& md5);

private:
    static constexpr size_type kBlockSize = 64;

    void transform(const unsigned char block[kBlockSize]);
    static void decode(uint32_t* output, const unsigned char* input, size_type length);
    static void encode(unsigned char* output, const uint32_t* input, size_type length);

    bool finalized;
    unsigned char buffer[kBlockSize];  // input not yet transformed
    uint32_t count[2];                 // input bits so far, low word first
    uint32_t state[4];
    unsigned char digest[16];
};

// Hex digest of a text.
std::string md5(const std::string& text);
