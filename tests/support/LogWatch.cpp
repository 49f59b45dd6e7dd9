/*
 * Turns the engine's log into test results. Each entry goes to stderr first, then to the live
 * captures, and an error entry is finally matched against the live expectations or reported as a
 * test failure. The scope objects register themselves on construction and unregister on
 * destruction, in two lists under one mutex.
 */
#include "LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace testsupport {
namespace {

// Guards the scopes' lists; the engine calls the sink under its own lock, one line at a time.
std::mutex scopesMutex;
std::vector<const LogCapture*> captures;
std::vector<ExpectLogError*> expectations;

template <class T>
void forget(std::vector<T*>& list, T* item) {
    std::lock_guard<std::mutex> lock(scopesMutex);
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void watch(const engine::LogEntry& entry) {
    engine::writeLogToStderr(entry);
    // Held while the capture handlers run, and std::mutex is not recursive: a handler must not
    // create or destroy a LogCapture or ExpectLogError, or it would deadlock.
    std::lock_guard<std::mutex> lock(scopesMutex);
    for (const LogCapture* capture : captures) capture->take(entry);
    if (entry.level != engine::LogLevel::Error) return;
    // Only the oldest matching expectation counts the line, so two overlapping scopes with the
    // same fragment need two errors.
    for (ExpectLogError* expected : expectations)
        if (expected->matches(entry)) {
            expected->count();
            return;
        }
    ADD_FAILURE() << "unexpected error logged: " << entry.tag << ": " << entry.text;
}

}  // namespace

void watchEngineLog() { engine::setLogSink(watch); }

LogCapture::LogCapture(Handler onLine) : onLine_(std::move(onLine)) {
    std::lock_guard<std::mutex> lock(scopesMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() { forget(captures, static_cast<const LogCapture*>(this)); }

ExpectLogError::ExpectLogError(std::string fragment) : fragment_(std::move(fragment)) {
    std::lock_guard<std::mutex> lock(scopesMutex);
    expectations.push_back(this);
}

ExpectLogError::~ExpectLogError() {
    // Unregistering first means no other thread can still be counting when seen_ is read.
    forget(expectations, this);
    EXPECT_GT(seen_, 0) << "no error logged containing \"" << fragment_ << "\"";
}

bool ExpectLogError::matches(const engine::LogEntry& entry) const {
    return entry.text.find(fragment_) != std::string::npos;
}

}  // namespace testsupport
