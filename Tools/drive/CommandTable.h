#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/core/Json.h"

namespace Kestrane {

class Driver;

/// A command that cannot be carried out. The message becomes the answer's "error".
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Splits a line as a shell does: at blanks, with quotes and backslashes, up to a comment. Throws on an open quote.
std::vector<std::string> SplitWords(std::string_view line);

/// The words after a command's name. The readers throw `DriverError` on a word of the wrong kind.
class CommandArguments {
public:
    explicit CommandArguments(std::vector<std::string> words) : _words(std::move(words)) {}

    int Count() const { return int(_words.size()); }
    const std::string& Text(int index) const { return _words.at(index); }
    int Integer(int index) const;
    float Number(int index) const;
    /// A number that is not negative; `otherwise` when it was left out.
    double Seconds(int index, double otherwise = 0) const;
    std::vector<std::string> From(int index) const { return {_words.begin() + index, _words.end()}; }

private:
    std::vector<std::string> _words;
};

/// The driver's commands. Each file of Tools/drive/commands adds one group, and Commands.cpp lists the groups.
class CommandTable {
public:
    /// Returns the answer's members, or null for none.
    using Handler = std::function<Json(Driver&, const CommandArguments&)>;

    /// The usage is also the grammar: lower-case words are the name, `WORD` is required, `[WORD]` optional and `[WORD]...` repeats.
    /// One name may be added with several counts of arguments.
    CommandTable& Add(std::string usage, std::string summary, Handler handler);

    Json Run(Driver& driver, const std::vector<std::string>& words) const;
    /// Each usage and its summary.
    Json Describe() const;

private:
    struct Command {
        std::string usage, summary;
        Handler handler;
        std::vector<std::string> name;
        size_t required = 0, allowed = 0;
    };

    std::vector<Command> _commands;
};

}  // namespace Kestrane
