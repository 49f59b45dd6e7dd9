/*
 * Decodes pictures on a few background threads, or on the thread that needs the pixels first. A
 * started job enters a shared queue, and a worker or a waiting caller claims it through take(),
 * which lets one thread through and turns later ones away. The claimant decodes without holding a
 * lock, then publishes the result and wakes the waiters.
 */
#include "engine/render/ImageDecodeJob.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Set as the process exits: decodes still running give up at their next row, so the exit does
// not wait for pictures nobody will see.
std::atomic<bool> decodesStopped{false};

class DecodePool {
public:
    static DecodePool& shared() {
        static DecodePool pool;
        return pool;
    }

    void add(std::shared_ptr<ImageDecodeJob> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
        }
        queued_.notify_one();
    }

    ~DecodePool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        // Raised before the joins, which would otherwise last until the running decodes had
        // finished.
        decodesStopped = true;
        queued_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

private:
    DecodePool() {
        // The core count may be reported as 0, which the clamp turns into one worker; 6 gives 3
        // and 16 gives 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            std::shared_ptr<ImageDecodeJob> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job->take();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<ImageDecodeJob>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace

std::shared_ptr<ImageDecodeJob> ImageDecodeJob::start(std::string bytes) {
    auto job = std::make_shared<ImageDecodeJob>();
    job->bytes_ = std::move(bytes);
    DecodePool::shared().add(job);
    return job;
}

bool ImageDecodeJob::take() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ != State::Queued) return false;
        state_ = State::Running;
    }
    // Only the thread that moved the state on from Queued gets here, so bytes_ and image_ are used
    // without the lock.
    const bool decoded = image_.initWithImageData(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size(),
                                                  &decodesStopped);
    // The swap releases the compressed bytes at once, where clear() could keep their memory.
    std::string().swap(bytes_);
    const bool opaque = decoded && everyPixelOpaque(image_.getData(), image_.getDataLen() / 4);
    std::lock_guard<std::mutex> lock(mutex_);
    decoded_ = decoded;
    opaque_ = opaque;
    state_ = State::Finished;
    ended_.notify_all();
    return true;
}

// The pointer leads into the job itself, so the caller must keep the job alive while using the
// pixels.
const Image* ImageDecodeJob::wait() {
    take();
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [this] { return state_ == State::Finished; });
    return decoded_ ? &image_ : nullptr;
}

}  // namespace engine
