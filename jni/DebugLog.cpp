/*
 * Formats a diagnostic line of any length and hands it to the sink, or to stderr when none is set.
 * One mutex is held during output and during a change of sink, so a sink must not call either
 * function itself.
 */
#include "DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {
std::mutex sinkMutex;
std::function<void(const std::string&, const std::string&)> sink;
}  // namespace

void debugLog(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and the writing pass keeps
    // the original.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The extra byte is room for the terminator, which lands on the string's own; without it the
    // last character would be cut off.
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink) {
        sink(tag, line);
    } else {
        std::fprintf(stderr, "D/%s: %s\n", tag, line.c_str());
    }
}

void setDebugLogSink(std::function<void(const std::string&, const std::string&)> newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink = std::move(newSink);
}
