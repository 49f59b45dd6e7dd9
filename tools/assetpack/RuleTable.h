#pragma once
// A table of rules by key, one a line, read by the family, label and sound tables:
//
//   PATTERN WORD... [OPTION...]
//
// In a pattern '*' matches any run of characters and '#' a run of one or more digits.
// Options narrow a rule to a size: "wide" (at least half again as wide as high), "tall" (the
// other way), "square" (neither), "max:WxH" and "min:WxH" (both sides within). A word that
// begins with '#' starts a comment. The first rule that matches a name and its size answers.
#include <climits>
#include <string>
#include <vector>

namespace assets {

struct Rule {
    std::string pattern;
    std::vector<std::string> words;
    enum class Shape { Any, Wide, Tall, Square } shape = Shape::Any;
    int minWidth = 0, minHeight = 0, maxWidth = INT_MAX, maxHeight = INT_MAX;
    int line = 0;

    bool fits(int width, int height) const;
};

// True when the whole name matches the pattern.
bool matchesPattern(const std::string& pattern, const std::string& name);

class RuleTable {
public:
    // False with a message naming the line when a line has no words or a bad option.
    bool parse(const std::string& text, const std::string& tableName, std::string& error);

    // The first rule for the name at that size; null when none.
    const Rule* find(const std::string& name, int width = 0, int height = 0) const;
    const std::vector<Rule>& rules() const { return rules_; }

private:
    std::vector<Rule> rules_;
};

}  // namespace assets
