#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

#include "Engine/platform/FileDescriptor.h"

namespace Kestrane {

/// Listens on a free port of the loopback interface, for a test that plays a web server. It never blocks.
class LoopbackListener {
public:
    LoopbackListener() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_socket.Get(), 4);
        getsockname(_socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    /// Not open when nobody is waiting.
    FileDescriptor Accept() { return FileDescriptor(accept4(_socket.Get(), nullptr, nullptr, SOCK_NONBLOCK)); }

private:
    FileDescriptor _socket{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    int _port = 0;
};

}  // namespace Kestrane
