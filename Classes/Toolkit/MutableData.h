#pragma once
#include <cstddef>

#include "engine/base/Ref.h"

// A growable byte block (capacity in steps of 256 bytes), reference-counted like engine objects.
class MutableData : public engine::Ref {
public:
    MutableData() = default;

    // Replaces the contents by a copy of the bytes.
    void initWithBytes(const void* bytes, int length);
    void appendBytes(const void* bytes, int length);
    // Copies length bytes from offset; false (nothing copied) when the range is not held.
    bool getBytes(void* destination, int offset, int length) const;
    unsigned char* getBytePtr() const { return m_bytes; }
    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }

protected:
    ~MutableData() override;

private:
    unsigned char* m_bytes = nullptr;
    int m_length = 0;
    int m_capacity = 0;
};
