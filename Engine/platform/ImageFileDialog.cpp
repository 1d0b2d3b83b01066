/*
 * Lets the player choose a picture through a separate desktop program, run as a child process
 * whose standard output is a pipe. The constructor uses up a prepared answer if there is one, and
 * otherwise starts the program. `Poll` then drains the pipe and checks on the child without
 * blocking, and turns the printed path into the picked file once the child has exited. A
 * `_process` of 0 means there is nothing left to wait for, which `Poll` and the destructor both
 * check first.
 */
#include "Engine/platform/ImageFileDialog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Window.h"

namespace Kestrane {
namespace fs = std::filesystem;
namespace {

constexpr const char* Patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";

struct PreparedAnswer {
    std::optional<fs::path> file;
};

bool IsInstalled(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/// Empty when the desktop has no dialog to offer.
std::vector<std::string> DialogCommand(const std::string& title) {
    if (!Window::IsOnDesktop()) return {};
    if (IsInstalled("zenity")) return {"zenity", "--file-selection", "--title=" + title, std::string("--file-filter=Images | ") + Patterns};
    if (IsInstalled("kdialog")) return {"kdialog", "--title=" + title, "--getopenfilename", ".", std::string("Images (") + Patterns + ")"};
    return {};
}

/// The new process, or 0 when it could not be started.
pid_t Spawn(std::vector<std::string> command, int output) {
    // The pointers lead into `command`, which is taken by value so that it stays alive and
    // writable through the spawn. The list must end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not inherit close-on-exec, so the child keeps its standard output
    // while both original pipe ends close in it.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) Log::Warning(fmt::format("[ImageFileDialog] Cannot start {}", command[0]));
    return error == 0 ? process : 0;
}

}  // namespace

bool ImageFileDialog::IsAvailable() { return AppOwned<PreparedAnswer>().file || !DialogCommand("").empty(); }
void ImageFileDialog::AnswerNextWith(fs::path file) { AppOwned<PreparedAnswer>().file = std::move(file); }

// The exchange empties the prepared answer, so it serves one dialog and the next one is real
// again.
ImageFileDialog::ImageFileDialog(const std::string& title) : _picked(std::exchange(AppOwned<PreparedAnswer>().file, std::nullopt)) {
    if (_picked) return;
    std::vector<std::string> command = DialogCommand(title);
    std::array<int, 2> ends{};
    if (command.empty() || pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    _pipe = FileDescriptor(ends[0]);
    // Closes when the constructor returns. The child has its own copy by then.
    const FileDescriptor writeEnd(ends[1]);
    _process = Spawn(std::move(command), writeEnd.Get());
}

ImageFileDialog::~ImageFileDialog() {
    if (_process == 0) return;
    // The wait after the kill reaps the child, which would otherwise stay behind as a zombie.
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

bool ImageFileDialog::Poll() {
    if (_process == 0) return true;
    int status = 0;
    // Asked before the pipe is read: if the child has exited by now, all its output is already in
    // the pipe, and the read below gets the end of it.
    const bool running = waitpid(_process, &status, WNOHANG) == 0;
    ReadOutput();
    if (running) return false;

    _process = 0;
    // The program ends the path with a line break: "/home/a.png\n" becomes "/home/a.png".
    if (_output.ends_with('\n')) _output.pop_back();
    if (status == 0 && !_output.empty()) _picked = _output;
    return true;
}

void ImageFileDialog::ReadOutput() {
    std::array<char, 1024> buffer;
    // The pipe is non-blocking, so the loop ends with -1 when it is empty for now and with 0 at
    // its end. The text gathers in `_output` over several polls.
    for (ssize_t count = 0; (count = read(_pipe.Get(), buffer.data(), buffer.size())) > 0;) {
        _output.append(buffer.data(), static_cast<size_t>(count));
    }
}

}  // namespace Kestrane
