#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// An immutable text object: how containers and callbacks pass text around. Property
// lists keep every scalar as one of these, so callers read numbers out of the text.
class String : public Ref {
public:
    explicit String(std::string text = {}) : text_(std::move(text)) {}
    static String* create(std::string text);

    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }

    // Leading number of the text, 0 when there is none; out-of-range values clamp.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0", "false" and "no" (any case); true for anything else.
    bool boolValue() const;

    bool isEqual(const String* other) const { return other && other->text_ == text_; }

private:
    std::string text_;
};

}  // namespace engine
