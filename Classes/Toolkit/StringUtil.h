#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The delimiter set of a tokenizer made without one: a single space.
extern const std::string DEFAULT_DELIMITERS;

// General string helpers; of these the game itself uses the integer conversions.
class StringUtil {
public:
    class Tokenizer {
    public:
        explicit Tokenizer(const std::string& s);
        Tokenizer(const std::string& s, const std::string& delimiters);

        // Skips delimiters, then takes the token up to the next delimiter or the end.
        bool nextToken();
        bool nextToken(const std::string& delimiters);
        const std::string getToken() const { return m_token; }
        void reset() { m_offset = 0; }

    private:
        size_t m_offset = 0;
        const std::string m_string;
        std::string m_token;
        std::string m_delimiters;
    };

    // Decimal text through a string stream.
    template <class T>
    static std::string toString(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    // The number at the start of the text (white space skipped); 0 when there is none.
    template <class T>
    static T parseString(const std::string& text) {
        T value{};
        std::istringstream in(text);
        in >> value;
        return in.fail() ? T{} : value;
    }

    // Every token; runs of delimiters give no empty tokens.
    static std::vector<std::string> split(const std::string& s, const std::string& delimiters);
    // Without leading / trailing / both runs of space, tab, line feed and return.
    static std::string trimLeft(const std::string& s);
    static std::string trimRight(const std::string& s);
    static std::string trim(const std::string& s);
    static std::string toLower(const std::string& s);
    static std::string toUpper(const std::string& s);
    static bool startsWith(const std::string& s, const std::string& prefix);
    static bool endsWith(const std::string& s, const std::string& suffix);
    static bool equalsIgnoreCase(const std::string& a, const std::string& b);
    // A copy of s with every `from` replaced by `to`; an empty `from` changes nothing.
    static std::string replaceAll(std::string& s, const std::string& from, const std::string& to);
    // UTF-8 characters before the first zero byte.
    static int getNumChars(const std::string& s);
    // s when n is at least its byte length, else the whole characters ending before byte n + "..".
    static std::string getFitString(const std::string& s, int n);
    // The first two / four comma-separated floats as a point / as x, y, width, height.
    static engine::Vec2 toVecs(const std::string& s);
    static engine::Rect toRect(const std::string& s);
    static void spit2Int(std::string s, std::vector<int>& out, std::string delimiters);
    static void spit2Float(std::string s, std::vector<float>& out, std::string delimiters);
};
