/*
 * Sends each line to one shared logger and then to the listeners in the order they were
 * registered. The logger's first sink is the console, and SetFile and SetConsoleLevel rely on that
 * position. Neither the sinks nor the listener list take a lock, so calls must not overlap between
 * threads.
 */
#include "Engine/core/Log.h"

#include <cxxabi.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Kestrane {
namespace {

constexpr size_t MaxFileBytes = 1 << 20;

struct LogState {
    spdlog::logger logger{"kestrane", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Log::Listener::Handler*> listeners;

    LogState() {
        logger.set_pattern("%T.%e %^%l%$ %v");
        logger.flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    // Created on first use, so logging also works from the constructors of static objects.
    static LogState state;
    return state;
}

spdlog::level::level_enum Convert(LogLevel level) {
    return level == LogLevel::Info ? spdlog::level::info : level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    State().logger.log(Convert(level), text);
    for (const auto* listener : State().listeners) (*listener)(level, text);
}

void Log::Exception(const std::exception& exception) { Error(std::string("Unhandled exception: ") + exception.what()); }

void Log::SetFile(const std::filesystem::path& path) {
    auto& sinks = State().logger.sinks();
    // Keeps the console and drops an earlier file, so a second call replaces the first.
    sinks.resize(1);
    if (path.empty()) return;
    try {
        // The 1 keeps a single rotated file besides the current one.
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), MaxFileBytes, 1));
        sinks.back()->set_pattern("%Y-%m-%d %T.%e %l %v");
    } catch (const spdlog::spdlog_ex& failure) {
        Warning(std::string("[Log] No log file: ") + failure.what());
    }
}

void Log::SetConsoleLevel(LogLevel lowest) { State().logger.sinks().front()->set_level(Convert(lowest)); }

// The list holds the address of this object's own handler, so the listener cannot be copied and
// must unregister when destroyed.
Log::Listener::Listener(Handler handler) : _handler(std::move(handler)) { State().listeners.push_back(&_handler); }

Log::Listener::~Listener() { std::erase(State().listeners, &_handler); }

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. On failure it is null and the
    // raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return name ? name.get() : type.name();
}

}  // namespace Kestrane
