#pragma once
// The library's diagnostics: one line per call, with a tag per module ("jniUtility",
// "UserPlatformJni", ...). They go to stderr; a test may capture them instead.
#include <functional>
#include <string>

void debugLog(const char* tag, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Replaces the output (tag, line) while set; an empty function restores stderr.
void setDebugLogSink(std::function<void(const std::string& tag, const std::string& line)> sink);
