#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A PNG decoded on a worker thread of its own, so that a picture's pixels cost nothing until
// they are first needed and several pictures decode at once. The thread holds the job while it
// runs: a job nobody waits for any more finishes and frees itself, and the process's exit does
// not wait for it.
class ImageDecodeJob {
public:
    static std::shared_ptr<ImageDecodeJob> start(std::string bytes);
    // Blocks until the decode ended; the pixels, or null when the picture was damaged.
    const Image* wait();
    // Whether wait() would return at once.
    bool finished();

private:
    void run();

    std::string bytes_;
    Image image_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool finished_ = false;
    bool decoded_ = false;
};

}  // namespace engine
