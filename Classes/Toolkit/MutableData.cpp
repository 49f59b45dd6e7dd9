#include "MutableData.h"

#include <cstring>

namespace {
constexpr int kGranule = 256;
}

MutableData::~MutableData() { delete[] bytes_; }

void MutableData::initWithBytes(const void* bytes, int length) {
    if (length < 0) length = 0;
    delete[] bytes_;
    capacity_ = (length / kGranule + 1) * kGranule;
    bytes_ = new unsigned char[capacity_]();
    if (length > 0) std::memcpy(bytes_, bytes, static_cast<size_t>(length));
    length_ = length;
}

void MutableData::appendBytes(const void* bytes, int length) {
    if (length <= 0) return;
    if (length_ + length >= capacity_) {
        const int capacity = capacity_ + (length / kGranule) * kGranule + kGranule;
        auto* grown = new unsigned char[capacity]();
        if (length_ > 0) std::memcpy(grown, bytes_, static_cast<size_t>(length_));
        delete[] bytes_;
        bytes_ = grown;
        capacity_ = capacity;
    }
    std::memcpy(bytes_ + length_, bytes, static_cast<size_t>(length));
    length_ += length;
}

bool MutableData::getBytes(void* destination, int offset, int length) const {
    if (offset < 0 || length < 0 || offset > length_ || length > length_ - offset) return false;
    if (length > 0) std::memcpy(destination, bytes_ + offset, static_cast<size_t>(length));
    return true;
}
