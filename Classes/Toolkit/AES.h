#pragma once
#include <cstddef>
#include <cstdint>

// AES-128 (FIPS-197) applied block by block (ECB), in place. There is no initialisation vector
// and no padding: the last length mod 16 bytes of a buffer are never touched, so a ciphered
// file has the length of the plain one. Make one object per use; it holds only the schedule.
class AES {
public:
    static constexpr size_t kBlockSize = 16;

    // Takes the first 16 bytes at `key` as the AES-128 key (a 23-character key string works:
    // its last 7 characters have no effect).
    explicit AES(const void* key);
    virtual ~AES() = default;

    // One 16-byte block in place; returns the same pointer.
    unsigned char* Cipher(unsigned char* block);
    unsigned char* InvCipher(unsigned char* block);

    // floor(length / 16) whole blocks in place from the start; a length of 0 does nothing.
    void* Cipher(void* buffer, size_t length);
    void* InvCipher(void* buffer, size_t length);

    // Product in GF(2^8) reduced by the polynomial 0x11B.
    static constexpr unsigned char FFmul(unsigned char a, unsigned char b) {
        unsigned char product = 0;
        while (b) {
            if (b & 1) product ^= a;
            a = static_cast<unsigned char>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
            b >>= 1;
        }
        return product;
    }

private:
    void KeyExpansion(const unsigned char* key);

    // Round keys as big-endian column words (row 0 in the high byte): word 4r + c is column c of
    // round key r. The decipher schedule is the equivalent-inverse one (InvMixColumns applied).
    uint32_t m_roundKeys[44];
    uint32_t m_invRoundKeys[44];
};
