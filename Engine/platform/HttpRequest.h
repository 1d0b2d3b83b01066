#pragma once

#include <memory>
#include <string>

namespace Kestrane {

/// One HTTP or HTTPS GET that never blocks the frame. Destroying it abandons the transfer.
///
///     HttpRequest request(url, 10);
///     while (!request.Poll()) co_await NextFrame{};
///     if (request.Succeeded()) Use(request.Body());
class HttpRequest {
public:
    /// `timeout` is in real seconds, for the whole transfer.
    explicit HttpRequest(const std::string& url, float timeout = 30);
    ~HttpRequest();

    /// Moves the transfer on; true once it has ended, one way or the other.
    bool Poll();

    /// The server answered with a 2xx status, and all of the body arrived.
    bool Succeeded() const { return _done && _error.empty(); }
    /// The HTTP status; 0 when no server answered.
    int Status() const { return _status; }
    const std::string& Body() const { return _body; }
    /// Why it failed, for the log.
    const std::string& Error() const { return _error; }

private:
    struct Transfer;

    void Finish(int result);

    std::string _body;
    std::string _error;
    int _status = 0;
    bool _done = false;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace Kestrane
