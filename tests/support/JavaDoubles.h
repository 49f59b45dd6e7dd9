#pragma once
// The Java doubles (tests/support/java) from C++: what the library called, and the answers
// the doubles give.
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The calls the doubles received since the last take, as "method:argument".
std::vector<std::string> takeJavaCalls();

// getMusicState's answer.
void setJavaMusicState(bool on);

// getDeviceIdentifier's answer; nullopt makes it return a Java null.
void setJavaDeviceId(const std::optional<std::string>& id);

// The next double method that is called throws an IllegalStateException.
void throwFromNextJavaCall();

}  // namespace testsupport
