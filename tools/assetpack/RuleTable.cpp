/*
 * Turns a text table into rules and answers which one applies to a name and size. Parsing splits a
 * line into words: the first is the pattern, recognised options narrow the rule, and the rest are
 * kept as its words. A lookup walks the rules in table order, testing size before pattern, so
 * narrow rules must stand above general ones. Parse before looking up, and drop found pointers
 * before parsing again, since they point into the table.
 */
#include "RuleTable.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace assets {

namespace {

bool readSize(const std::string& text, int& width, int& height) {
    char tail = 0;
    // The extra %c catches trailing text: "120x80" converts two items and passes, "120x80q"
    // converts three and fails.
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0;
}

// Reads an option word into the rule; false when the word is no option.
bool readOption(const std::string& word, Rule& rule, bool& bad) {
    if (word == "wide")
        rule.shape = Rule::Shape::Wide;
    else if (word == "tall")
        rule.shape = Rule::Shape::Tall;
    else if (word == "square")
        rule.shape = Rule::Shape::Square;
    else if (word.compare(0, 4, "max:") == 0)
        bad = !readSize(word.substr(4), rule.maxWidth, rule.maxHeight);
    else if (word.compare(0, 4, "min:") == 0)
        bad = !readSize(word.substr(4), rule.minWidth, rule.minHeight);
    else
        return false;
    return true;
}

bool matchFrom(const char* p, const char* n) {
    for (; *p; ++p, ++n) {
        if (*p == '*') {
            // The rest of the pattern is tried before the end test, so '*' can match an empty run,
            // also at the end of the name.
            for (const char* rest = n;; ++rest) {
                if (matchFrom(p + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (*p == '#') {
            if (!std::isdigit(static_cast<unsigned char>(*n))) return false;
            for (const char* rest = n + 1;; ++rest) {
                if (matchFrom(p + 1, rest)) return true;
                if (!std::isdigit(static_cast<unsigned char>(*rest))) return false;
            }
        }
        if (*p != *n) return false;
    }
    return *n == '\0';
}

}  // namespace

bool Rule::fits(int width, int height) const {
    if (width < minWidth || height < minHeight || width > maxWidth || height > maxHeight) return false;
    // Whole-number form of the 3:2 ratio: 150x100 is wide (300 >= 300), 149x100 is square (298 <
    // 300). At 0x0 both flags are true, so a square rule does not fit.
    const bool wide = 2 * width >= 3 * height, tall = 2 * height >= 3 * width;
    switch (shape) {
        case Shape::Wide: return wide;
        case Shape::Tall: return tall;
        case Shape::Square: return !wide && !tall;
        case Shape::Any: break;
    }
    return true;
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
    return matchFrom(pattern.c_str(), name.c_str());
}

bool RuleTable::parse(const std::string& text, const std::string& tableName, std::string& error) {
    rules_.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        Rule rule;
        rule.line = number;
        bool bad = false;
        for (std::string word; in >> word && word[0] != '#';) {
            if (rule.pattern.empty())
                rule.pattern = word;
            else if (!readOption(word, rule, bad))
                rule.words.push_back(word);
        }
        if (rule.pattern.empty()) continue;
        if (bad || rule.words.empty()) {
            error = tableName + " line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        rules_.push_back(rule);
    }
    return true;
}

const Rule* RuleTable::find(const std::string& name, int width, int height) const {
    for (const Rule& rule : rules_)
        if (rule.fits(width, height) && matchesPattern(rule.pattern, name)) return &rule;
    return nullptr;
}

}  // namespace assets
