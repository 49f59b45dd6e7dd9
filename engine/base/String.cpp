/*
 * Creates pooled text objects and reads numbers and truth values out of their text. The numeric
 * parsers skip leading white space and stop at the first character that does not fit, so "12px"
 * reads as 12.
 */
#include "engine/base/String.h"

#include <climits>
#include <cstdlib>
#include <strings.h>

namespace engine {

String* String::create(std::string text) {
    auto* string = new String(std::move(text));
    string->autorelease();
    return string;
}

int String::intValue() const {
    const long value = std::strtol(text_.c_str(), nullptr, 10);
    // Matters where long is wider than int: 3000000000 becomes INT_MAX instead of being cut down
    // to an unrelated number.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float String::floatValue() const { return static_cast<float>(doubleValue()); }

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

bool String::boolValue() const {
    const char* text = text_.c_str();
    return !(text_.empty() || text_ == "0" || strcasecmp(text, "false") == 0 || strcasecmp(text, "no") == 0);
}

}  // namespace engine
