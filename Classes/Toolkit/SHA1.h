#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-1 digests as FIPS 180-1 defines them: Reset, Update, Final, GetHash. After Final the object
// must be Reset before it hashes again.
class CSHA1 {
public:
    enum REPORT_TYPE { REPORT_HEX = 0, REPORT_DIGIT = 1 };
    static constexpr size_t kDigestSize = 20;

    CSHA1();
    ~CSHA1();

    void Reset();
    void Update(const unsigned char* data, size_t length);
    void Final();
    void GetHash(unsigned char* destination) const;  // 20 bytes

    // Feeds a whole file to Update (no Final); false for a null path or an unreadable file.
    bool HashFile(const char* path);
    // Appends the digest: REPORT_HEX as "%02X" pairs, REPORT_DIGIT as "%u" numbers, separated by
    // single spaces; any other type replaces the text by an error line.
    void ReportHash(std::string& report, int type) const;

private:
    static constexpr size_t kBlockSize = 64;
    static void Transform(uint32_t* state, const unsigned char* block);

    uint32_t m_state[5];
    uint32_t m_count[2];  // input bits, low word first
    unsigned char m_buffer[kBlockSize];
    unsigned char m_digest[kDigestSize];
};
