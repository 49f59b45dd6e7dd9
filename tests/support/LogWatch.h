#pragma once
// Every test program watches the engine's log (installed by TestMain.cpp): an error line, an API
// misused by the code under test, fails the running test unless a scope below expects it.
// Every line still goes on to stderr.
#include <functional>
#include <string>

#include "engine/base/Log.h"

namespace testsupport {

// Installs the watch as the engine's log sink; the test program's main calls it once.
void watchEngineLog();

// Hands every line logged while it lives to `onLine` (on the logging thread, one at a time).
class LogCapture {
public:
    using Handler = std::function<void(const engine::LogEntry&)>;
    explicit LogCapture(Handler onLine);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void take(const engine::LogEntry& entry) const { onLine_(entry); }

private:
    Handler onLine_;
};

// While it lives, error lines whose text contains `fragment` are expected: they fail nothing,
// and the test fails when the scope ends without one.
class ExpectLogError {
public:
    explicit ExpectLogError(std::string fragment);
    ~ExpectLogError();
    ExpectLogError(const ExpectLogError&) = delete;
    ExpectLogError& operator=(const ExpectLogError&) = delete;

    bool matches(const engine::LogEntry& entry) const;
    void count() { ++seen_; }

private:
    std::string fragment_;
    int seen_ = 0;
};

}  // namespace testsupport
