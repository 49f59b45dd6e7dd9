/*
 * Splits, trims, compares and converts text. Splitting rests on Tokenizer, which moves an offset
 * through its own copy of the string; the number lists and the point and rectangle parsers are
 * built on top of it. Case changes and trimming work on bytes, while the character count and the
 * shortening respect UTF-8 sequences.
 */
#include "StringUtil.h"

#include <cctype>
#include <cstring>

const std::string DEFAULT_DELIMITERS = " ";

namespace {

const char kTrimmed[] = " \t\n\r";

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Replaces the contents of out. Empty fields vanish in split(), so "1,,3" yields two numbers and
// later ones move up; a token that does not start with a number becomes 0.
template <class T>
void splitNumbers(const std::string& s, std::vector<T>& out, const std::string& delimiters) {
    out.clear();
    for (const std::string& token : StringUtil::split(s, delimiters)) out.push_back(StringUtil::parseString<T>(token));
}

}  // namespace

StringUtil::Tokenizer::Tokenizer(const std::string& s) : Tokenizer(s, DEFAULT_DELIMITERS) {}

StringUtil::Tokenizer::Tokenizer(const std::string& s, const std::string& delimiters)
    : m_string(s), m_delimiters(delimiters) {}

bool StringUtil::Tokenizer::nextToken() { return nextToken(m_delimiters); }

// Each character of delimiters separates on its own. On "a,,b" with "," the first call gives "a"
// and leaves the offset at 1, the second skips both commas and gives "b". When it returns false
// the previous token is kept.
bool StringUtil::Tokenizer::nextToken(const std::string& delimiters) {
    const size_t start = m_string.find_first_not_of(delimiters, m_offset);
    if (start == std::string::npos) {
        m_offset = m_string.size();
        return false;
    }
    const size_t end = m_string.find_first_of(delimiters, start);
    m_offset = end == std::string::npos ? m_string.size() : end;
    m_token = m_string.substr(start, m_offset - start);
    return true;
}

std::vector<std::string> StringUtil::split(const std::string& s, const std::string& delimiters) {
    std::vector<std::string> tokens;
    Tokenizer tokenizer(s, delimiters);
    while (tokenizer.nextToken()) tokens.push_back(tokenizer.getToken());
    return tokens;
}

std::string StringUtil::trimLeft(const std::string& s) {
    const size_t first = s.find_first_not_of(kTrimmed);
    return first == std::string::npos ? "" : s.substr(first);
}

std::string StringUtil::trimRight(const std::string& s) {
    const size_t last = s.find_last_not_of(kTrimmed);
    return last == std::string::npos ? "" : s.substr(0, last + 1);
}

std::string StringUtil::trim(const std::string& s) { return trimLeft(trimRight(s)); }

std::string StringUtil::toLower(const std::string& s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string StringUtil::toUpper(const std::string& s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool StringUtil::startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0 && s.size() >= prefix.size();
}

bool StringUtil::endsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first: the subtraction would wrap for a longer suffix and compare
    // would throw.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StringUtil::equalsIgnoreCase(const std::string& a, const std::string& b) { return toLower(a) == toLower(b); }

std::string StringUtil::replaceAll(std::string& s, const std::string& from, const std::string& to) {
    std::string out(s);
    if (from.empty()) return out;
    // The search resumes behind the inserted text, so a replacement that contains from is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and ends.
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

int StringUtil::getNumChars(const std::string& s) {
    int count = 0;
    for (const char* p = s.c_str(); *p; ++p)
        if (!isContinuationByte(*p)) ++count;
    return count;
}

std::string StringUtil::getFitString(const std::string& s, int n) {
    // A negative n fails this test and is later cut at 0, leaving only the dots.
    if (n >= 0 && static_cast<size_t>(n) >= s.size()) return s;
    // The cut falls at the start of the character that holds byte n.
    size_t cut = n > 0 ? static_cast<size_t>(n) : 0;
    while (cut > 0 && isContinuationByte(s[cut])) --cut;
    // For the bytes 61 C3 A9 62 and n = 2 the cut steps back from A9 to C3, giving "a..". The dots
    // come on top of n, so the result can be longer than n bytes.
    return s.substr(0, cut) + "..";
}

engine::Vec2 StringUtil::toVecs(const std::string& s) {
    std::vector<float> values;
    spit2Float(s, values, ",");
    // Missing values become 0 and extra ones are dropped, so "3" gives (3, 0).
    values.resize(2, 0.0f);
    return engine::Vec2(values[0], values[1]);
}

engine::Rect StringUtil::toRect(const std::string& s) {
    std::vector<float> values;
    spit2Float(s, values, ",");
    values.resize(4, 0.0f);
    return engine::Rect(values[0], values[1], values[2], values[3]);
}

void StringUtil::spit2Int(std::string s, std::vector<int>& out, std::string delimiters) {
    splitNumbers(s, out, delimiters);
}

void StringUtil::spit2Float(std::string s, std::vector<float>& out, std::string delimiters) {
    splitNumbers(s, out, delimiters);
}
