/*
 * Plays both ends of an HTTP exchange on one thread: the test polls the request and, between
 * polls, accepts its connection and sends a canned reply. Requests must end by themselves, either
 * with a body or with an error text.
 */
#include "Engine/platform/HttpRequest.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <array>
#include <thread>

#include "Tests/support/LoopbackListener.h"

namespace Kestrane {
namespace {

/// A web server on the loopback interface, run on the test's own thread: a request that blocked would never be answered.
class HttpRequestTest : public testing::Test {
protected:
    /// Polls the request to its end. An empty reply is never sent.
    void Serve(HttpRequest& request, const std::string& reply) {
        FileDescriptor client;
        std::array<char, 4096> buffer;
        while (!request.Poll()) {
            if (!client.IsOpen()) client = _listener.Accept();
            if (read(client.Get(), buffer.data(), buffer.size()) > 0 && !reply.empty()) {
                // If the request has already hung up, the flag turns the signal that would kill
                // the test into a plain error.
                send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
                // Ends the stream, which is how the request learns that a reply is shorter than
                // announced.
                shutdown(client.Get(), SHUT_WR);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Must stay declared before the address, which is made from it during construction.
    LoopbackListener _listener;
    std::string _url = _listener.Url("/");
};

TEST_F(HttpRequestTest, FetchesABody) {
    HttpRequest request(_url);
    Serve(request, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nNO");
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Body(), "NO");
}

TEST_F(HttpRequestTest, EveryKindOfFailureEndsTheRequestWithAReason) {
    // In turn: an error status, a body cut off after 3 of 20 bytes, a redirect to a local file
    // that must not be followed, a local file asked for directly, and a server that stays silent
    // until the timeout. The status is that of the reply received, or 0 if there was none.
    const struct {
        std::string url, reply;
        float timeout;
        int status;
    } cases[] = {
        {_url, "HTTP/1.1 429 Too Many Requests\r\nContent-Length: 0\r\n\r\n", 30, 429},
        {_url, "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\ncut", 30, 200},
        {_url, "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 30, 302},
        {"file:///etc/passwd", "", 30, 0},
        {_url, "", 0.05f, 0},
    };
    for (const auto& [url, reply, timeout, status] : cases) {
        HttpRequest request(url, timeout);
        Serve(request, reply);
        EXPECT_FALSE(request.Succeeded()) << url << reply;
        EXPECT_EQ(request.Status(), status) << url << reply;
        EXPECT_NE(request.Error(), "");
    }
}

}  // namespace
}  // namespace Kestrane
