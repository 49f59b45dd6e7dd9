#pragma once
#include <string>
#include <vector>

namespace engine {

// Decodes UTF-8 into code points. Bytes that do not form a valid sequence (stray
// continuation bytes, truncated, overlong or surrogate forms, values past U+10FFFF)
// each become U+FFFD, so any byte string is safe to lay out.
std::u32string decodeUtf8(const std::string& text);

// One code point as UTF-8; "" for surrogates and values past U+10FFFF.
std::string encodeUtf8(char32_t c);

// Where the last character of a UTF-8 text starts (0 for an empty text).
std::size_t lastCharacterStart(const std::string& text);
// The bytes of the first `characters` characters.
std::string utf8Prefix(const std::string& text, std::size_t characters);

// Characters after which a line may break without a hyphen: CJK ideographs, kana,
// hangul and full-width punctuation.
bool isCjkCharacter(char32_t c);

}  // namespace engine
