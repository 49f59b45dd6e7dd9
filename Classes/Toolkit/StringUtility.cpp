/*
 * Splits text at a single delimiter character, joins pieces back together and strips surrounding
 * white space.
 */
#include "StringUtility.h"

#include <cassert>

void StringUtility::splitK(const std::string& s, char delimiter, std::vector<std::string>& segs) {
    assert(segs.empty());
    size_t start = 0;
    // Traced on "_a__b_" with '_': the leading delimiter adds nothing, then come "a", an empty
    // segment and "b", and the last one leaves no rest to add.
    for (size_t at = s.find(delimiter); at != std::string::npos; at = s.find(delimiter, start)) {
        if (at > 0) segs.push_back(s.substr(start, at - start));  // nothing before a leading one
        start = at + 1;
    }
    if (start < s.size()) segs.push_back(s.substr(start));
}

std::string StringUtility::join(const std::vector<std::string>& parts, char delimiter, unsigned start) {
    std::string text;
    for (size_t i = start; i < parts.size(); ++i) {
        if (i > start) text += delimiter;
        text += parts[i];
    }
    return text;
}

std::string StringUtility::strim(const std::string& s) {
    static const char kSpace[] = "\t\n\v\f\r ";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string::npos) return "";
    // A non-space character exists here, so the backward search cannot fail.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}
