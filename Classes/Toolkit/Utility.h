#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Static helpers: the enciphered configuration readers, the text of every number shown, the
// 亿 / 万 split, the HMAC text of the server tokens and UTF-8 length and cut operations.
class Utility {
public:
    // Reads the named asset (through the engine's file search), deciphers its whole blocks with
    // CryptoKey (the n mod 16 tail is plain) and parses the property list held in memory.
    // Autoreleased; null when the asset is missing or holds no container of that kind.
    static engine::Dictionary* createDictionaryWithCryptoFile(const char* name);
    static engine::Array* createArrayWithCryptoFile(const char* name);

    // "0" for 0; the digits of the magnitude, after " - " when negative: -25 gives " - 25".
    static std::string intToString(int32_t n);
    // Splits n into 亿 (10^8), 万 (10^4) and the rest; up to 9999 (and below 0) all is rest.
    static void numFormat(int32_t n, int32_t& yi, int32_t& wan, int32_t& rest);
    // The clock in milliseconds as text (20 significant digits).
    static std::string getNewOid();
    // HMAC-SHA1 of the text's bytes under the key's bytes as 40 lowercase hex characters.
    static std::string hmac_sha1(const char* text, const char* key);

    // Byte length of the UTF-8 character whose lead byte is at p (1 for a stray byte).
    static int charCountOfUTF8(const char* p);
    // Characters of s, stopping before one that runs past the end.
    static int UTF8Length(std::string s);
    // Display width: 1 per one-byte character, 2 per longer one.
    static int wideCharLength(const std::string& s);
    // count characters after the first start; s itself when it has fewer than start + count.
    static std::string getSubString(const std::string& s, int start, int count);
    static std::string getSubString(std::string& s, int count);
    // The same by display width; a two-wide character may end one column past width.
    static std::string getWideSubString(const std::string& s, int start, int width);
    // The value of the first attribute name='...' in text; empty when there is none.
    static std::string getPropertyFromXML(std::string& text, const char* name);
};
