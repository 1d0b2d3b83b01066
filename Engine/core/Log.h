#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Kestrane {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Lines go to standard error, to the log file once one is set, and to every listener.
namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
/// Logs an error that starts with "Unhandled exception: ".
void Exception(const std::exception& exception);

/// Also writes to a size-bounded file from now on; an empty path stops that.
void SetFile(const std::filesystem::path& path);
void SetConsoleLevel(LogLevel lowest);

/// Hears every line for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Handler handler);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    Handler _handler;
};

}  // namespace Log

/// Runs a callback the way the engine runs all of them: an exception is logged and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

/// "Kestrane::GameManager", for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Kestrane
