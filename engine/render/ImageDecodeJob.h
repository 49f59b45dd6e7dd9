#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A PNG decoded by a small pool of worker threads, so that a picture's pixels cost nothing until
// they are first needed and several pictures decode at once. A job still queued when its pixels
// are wanted is decoded by the thread that waits. The pool's threads are joined when the process
// exits, dropping the jobs nobody waited for and stopping those under way at their next row, so
// no decoder runs while the process winds down and the exit waits for none.
class ImageDecodeJob {
public:
    static std::shared_ptr<ImageDecodeJob> start(std::string bytes);
    // Blocks until the decode ended; the pixels, or null when the picture was damaged.
    const Image* wait();
    // Whether every decoded pixel has full alpha (false for a damaged picture); after wait().
    bool opaque() const { return opaque_; }
    // Decodes unless another thread has taken the job; false when it had.
    bool take();

private:
    enum class State { Queued, Running, Finished };

    std::string bytes_;
    Image image_;
    std::mutex mutex_;
    std::condition_variable ended_;
    State state_ = State::Queued;
    bool decoded_ = false;
    bool opaque_ = false;
};

}  // namespace engine
