#include "engine/render/ImageDecodeJob.h"

#include <thread>

namespace engine {

std::shared_ptr<ImageDecodeJob> ImageDecodeJob::start(std::string bytes) {
    auto job = std::make_shared<ImageDecodeJob>();
    job->bytes_ = std::move(bytes);
    std::thread([job] { job->run(); }).detach();
    return job;
}

void ImageDecodeJob::run() {
    const bool decoded = image_.initWithImageData(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
    std::string().swap(bytes_);
    std::lock_guard<std::mutex> lock(mutex_);
    decoded_ = decoded;
    finished_ = true;
    ended_.notify_all();
}

const Image* ImageDecodeJob::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [this] { return finished_; });
    return decoded_ ? &image_ : nullptr;
}

bool ImageDecodeJob::finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

}  // namespace engine
