#pragma once
#include <string>
#include <vector>

namespace engine {

// Decodes UTF-8 into code points. Bytes that do not form a valid sequence (stray
// continuation bytes, truncated, overlong or surrogate forms, values past U+10FFFF)
// each become U+FFFD, so any byte string is safe to lay out.
std::u32string decodeUtf8(const std::string& text);

// Characters after which a line may break without a hyphen: CJK ideographs, kana,
// hangul and full-width punctuation.
bool isCjkCharacter(char32_t c);

}  // namespace engine
