/*
 * Closes a descriptor once, when its last holder goes; a negative number means there is none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Kestrane {

/// Owns one of the operating system's file descriptors.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The descriptor held so far passes to `other` and is closed when that is destroyed.
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace Kestrane
