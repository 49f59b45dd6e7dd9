/*
 * Keeps a contiguous byte block that grows by reallocation and copying. Capacity stays above the
 * length once anything is allocated, and new blocks start zeroed, so a zero byte follows the
 * contents. Pointers from getBytePtr() become invalid when the block is replaced.
 */
#include "MutableData.h"

#include <cstring>

namespace {
constexpr int kGranule = 256;
}

MutableData::~MutableData() { delete[] m_bytes; }

void MutableData::initWithBytes(const void* bytes, int length) {
    if (length < 0) length = 0;
    delete[] m_bytes;
    // Rounds up past the length even at an exact multiple: 256 bytes get a capacity of 512.
    m_capacity = (length / kGranule + 1) * kGranule;
    m_bytes = new unsigned char[m_capacity]();
    if (length > 0) std::memcpy(m_bytes, bytes, static_cast<size_t>(length));
    m_length = length;
}

void MutableData::appendBytes(const void* bytes, int length) {
    if (length <= 0) return;
    // Equality also grows the block, to keep the spare byte. With capacity 256 and 250 bytes held,
    // adding 10 gives 512.
    if (m_length + length >= m_capacity) {
        const int capacity = m_capacity + (length / kGranule) * kGranule + kGranule;
        auto* grown = new unsigned char[capacity]();
        if (m_length > 0) std::memcpy(grown, m_bytes, static_cast<size_t>(m_length));
        delete[] m_bytes;
        m_bytes = grown;
        m_capacity = capacity;
    }
    std::memcpy(m_bytes + m_length, bytes, static_cast<size_t>(length));
    m_length += length;
}

bool MutableData::getBytes(void* destination, int offset, int length) const {
    // Subtracting the offset, already known to be in range, avoids the overflow that offset +
    // length could cause.
    if (offset < 0 || length < 0 || offset > m_length || length > m_length - offset) return false;
    if (length > 0) std::memcpy(destination, m_bytes + offset, static_cast<size_t>(length));
    return true;
}
