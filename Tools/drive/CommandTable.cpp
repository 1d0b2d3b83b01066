/*
 * Turns a typed line into a handler call. SplitWords cuts the line into words, and Run matches
 * them against the usages registered through Add, then hands over only the words after the name.
 * The handler converts those through CommandArguments when it needs them. A DriverError reports an
 * open quote, an unknown command or a word of the wrong kind.
 */
#include "Tools/drive/CommandTable.h"

#include <optional>

#include "Engine/core/Strings.h"

namespace Kestrane {
namespace {

// What a repeating word adds to the allowed count, so `X [Y]...` takes from 1 to 1001 arguments.
constexpr size_t AnyNumber = 1000;

/// Reads from just after an opening quote to its partner, and steps past that.
std::string ReadQuoted(std::string_view line, size_t& at, char quote) {
    std::string text;
    for (; at < line.size() && line[at] != quote; ++at) {
        // A backslash disappears only in double quotes before one of these four characters;
        // elsewhere in quotes it stays in the text.
        const bool escapes = quote == '"' && line[at] == '\\' && at + 1 < line.size() && Contains("\"\\$`", line.substr(at + 1, 1));
        text += line[escapes ? ++at : at];
    }
    // Here the index is on the closing quote, which the increment skips, or at the end of the
    // line.
    if (at++ == line.size()) throw DriverError("a quote is not closed");
    return text;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    for (size_t at = 0; at < line.size();) {
        const char letter = line[at++];
        if (letter == '#' && !inWord) break;
        // A word begins before its quotes are read, so "" yields an empty word and a"b c"d the
        // single word ab cd.
        const bool wasInWord = std::exchange(inWord, !std::isspace(static_cast<unsigned char>(letter)));
        if (!inWord) continue;
        if (!wasInWord) words.emplace_back();
        if (letter == '"' || letter == '\'') {
            words.back() += ReadQuoted(line, at, letter);
        } else {
            words.back() += letter == '\\' && at < line.size() ? line[at++] : letter;
        }
    }
    return words;
}

int CommandArguments::Integer(int index) const {
    if (const auto value = ParseInt(Text(index))) return *value;
    throw DriverError(fmt::format("\"{}\" is not a whole number", Text(index)));
}

float CommandArguments::Number(int index) const {
    if (const auto value = ParseFloat(Text(index))) return *value;
    throw DriverError(fmt::format("\"{}\" is not a number", Text(index)));
}

double CommandArguments::Seconds(int index, double otherwise) const {
    if (index >= Count()) return otherwise;
    if (const auto value = ParseDouble(Text(index)); value && *value >= 0) return *value;
    throw DriverError(fmt::format("\"{}\" is not a number of seconds", Text(index)));
}

CommandTable& CommandTable::Add(std::string usage, std::string summary, Handler handler) {
    Command& command = _commands.emplace_back(Command{std::move(usage), std::move(summary), std::move(handler)});
    for (const std::string& word : Split(command.usage, ' ')) {
        // A word without capitals belongs to the name, so a placeholder needs at least one
        // capital.
        if (word == ToLower(word)) {
            command.name.push_back(word);
        } else {
            command.required += word.starts_with('[') ? 0 : 1;
            command.allowed += word.ends_with("...") ? AnyNumber : 1;
        }
    }
    return *this;
}

Json CommandTable::Run(Driver& driver, const std::vector<std::string>& words) const {
    if (words.empty()) throw DriverError("the line has no command");
    std::string usages;
    for (const Command& command : _commands) {
        // Every usage needs a lower-case word, or there is no first element here. Usages sharing
        // the first word are collected for the error below.
        if (command.name[0] != words[0]) continue;
        usages += (usages.empty() ? "" : " | ") + command.usage;
        const size_t nameLength = command.name.size();
        // Checked before the comparison, which relies on there being at least as many words as the
        // name has.
        const bool fits = words.size() >= nameLength + command.required && words.size() <= nameLength + command.allowed;
        if (fits && std::equal(command.name.begin(), command.name.end(), words.begin())) {
            return command.handler(driver, CommandArguments({words.begin() + nameLength, words.end()}));
        }
    }
    throw DriverError(usages.empty() ? fmt::format("unknown command \"{}\"; try help", words[0]) : "usage: " + usages);
}

Json CommandTable::Describe() const {
    Json commands;
    for (const Command& command : _commands) commands.Set(command.usage, command.summary);
    return commands;
}

}  // namespace Kestrane
