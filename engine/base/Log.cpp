/*
 * Formats a printf-style line into a LogEntry and hands it to the sink, or to stderr when none is
 * set. The level functions come from one macro and all go through logFormatted. sinkMutex is held
 * during the sink's call and is not recursive, so a sink must not log or call setLogSink itself.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink sink;

void logFormatted(LogLevel level, const char* tag, const char* format, va_list args) {
    va_list copy;
    // A va_list can be walked only once, so the measuring pass takes a copy and leaves args for
    // the writing pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    LogEntry entry{level, tag, std::string(length > 0 ? static_cast<size_t>(length) : 0, '\0')};
    // The extra 1 is for the terminator: a text of 3 characters passes 4. A formatting error gives
    // a negative length and leaves the text empty.
    if (length > 0) std::vsnprintf(entry.text.data(), entry.text.size() + 1, format, args);

    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink) {
        sink(entry);
    } else {
        writeLogToStderr(entry);
    }
}

}  // namespace

#define ENGINE_LOG_AT(function, level)                        \
    void function(const char* tag, const char* format, ...) { \
        va_list args;                                         \
        va_start(args, format);                               \
        logFormatted(level, tag, format, args);               \
        va_end(args);                                         \
    }
ENGINE_LOG_AT(logDebug, LogLevel::Debug)
ENGINE_LOG_AT(logInfo, LogLevel::Info)
ENGINE_LOG_AT(logWarning, LogLevel::Warning)
ENGINE_LOG_AT(logError, LogLevel::Error)
#undef ENGINE_LOG_AT

void setLogSink(LogSink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink = std::move(newSink);
}

void writeLogToStderr(const LogEntry& entry) {
    std::fprintf(stderr, "%s%s: %s\n", entry.level == LogLevel::Debug ? "D/" : "", entry.tag.c_str(),
                 entry.text.c_str());
}

}  // namespace engine
