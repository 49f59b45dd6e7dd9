#pragma once
#include <string>
#include <vector>

// The splitter behind every delimited text of the game (awards "|", enemy kinds "_", payment
// answers "-", versions, cookie lines).
class StringUtility {
public:
    // Appends the segments of s to segs, which must be empty. Inner empty segments stay; a
    // delimiter at either end adds none; a text without the delimiter is one segment.
    static void splitK(const std::string& s, char delimiter, std::vector<std::string>& segs);
    // parts[start..] joined with the delimiter; empty when start is at or past the end.
    static std::string join(const std::vector<std::string>& parts, char delimiter, unsigned start);
    // s without leading and trailing tab, line feed, vertical tab, form feed, return and space.
    static std::string strim(const std::string& s);
};
