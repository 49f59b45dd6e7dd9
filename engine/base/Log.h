#pragma once
// The one diagnostics channel of the engine, the game, the host and the JNI bridge: one line per
// call, with a level and a tag naming the module that speaks ("engine", "save", "jniUtility").
// Lines go to stderr as "tag: text" (debug lines as "D/tag: text"); while a sink is set, it
// receives them instead (a program or a test capturing them).
//
// Levels: Debug traces calls, Info tells of a state the program goes on in, Warning of a failure
// it handled (a file not written, no window); Error is a misuse of an API by the calling code,
// a bug and never bad input or the machine, so tests fail on it unless they expect it.
#include <functional>
#include <string>

#if defined(__GNUC__)
#define ENGINE_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ENGINE_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string tag;
    std::string text;
};

using LogSink = std::function<void(const LogEntry&)>;

void logDebug(const char* tag, const char* format, ...) ENGINE_PRINTF_FORMAT(2, 3);
void logInfo(const char* tag, const char* format, ...) ENGINE_PRINTF_FORMAT(2, 3);
void logWarning(const char* tag, const char* format, ...) ENGINE_PRINTF_FORMAT(2, 3);
void logError(const char* tag, const char* format, ...) ENGINE_PRINTF_FORMAT(2, 3);

// Replaces the output while set; an empty sink restores stderr. Lines from several threads
// reach the sink one at a time.
void setLogSink(LogSink sink);

// The default output, for a sink that also passes lines on.
void writeLogToStderr(const LogEntry& entry);

}  // namespace engine
