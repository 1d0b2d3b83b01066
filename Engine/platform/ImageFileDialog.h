#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/platform/FileDescriptor.h"

namespace Kestrane {

/// The desktop's own dialog for choosing a picture, shown by zenity or kdialog while the game runs on. Destroying it closes it.
///
///     ImageFileDialog dialog("");
///     while (!dialog.Poll()) co_await NextFrame{};
///     if (dialog.Picked()) Load(*dialog.Picked());
class ImageFileDialog {
public:
    /// False with no window on a desktop, or with neither program installed; a dialog then ends at once with nothing picked.
    static bool IsAvailable();
    /// Makes the next dialog end at once with this file, for the driver and tests.
    static void AnswerNextWith(std::filesystem::path file);

    explicit ImageFileDialog(const std::string& title);
    ~ImageFileDialog();

    /// True once the dialog has closed.
    bool Poll();
    /// Nothing when the player cancelled.
    const std::optional<std::filesystem::path>& Picked() const { return _picked; }

private:
    void ReadOutput();

    int _process = 0;  ///< 0 when none is running.
    FileDescriptor _pipe;
    std::string _output;
    std::optional<std::filesystem::path> _picked;
};

}  // namespace Kestrane
