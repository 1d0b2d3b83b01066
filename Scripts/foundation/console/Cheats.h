#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Format.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

/// Who declared a row. Within a tab the console lists rows in this order, whichever service started first.
enum class CheatSource {
    Console,
    IAPHelper,
    Currencies,
    WinStreak,
    EnemyBehaviour,
    HeadshotLeague,
    GearDebug,
    WeeklyMissions,
    VictoryPath,
    UpgradeSuggestion,
    MenuQueue,
    AreaEffects,
};

/// One value that a command asks for.
struct CheatParameter {
    enum class Type { Text, Int, Float, Bool, Enum };

    std::string name;
    Type type = Type::Text;
    std::vector<std::string> options;  ///< An enumeration's names.
};

/// One line of the developer console.
struct CheatRow {
    enum class Kind {
        Command,    ///< A button, beside its parameters' input and drop-down.
        InputOnly,  ///< An input with the label as its placeholder, which runs when submitted.
        Toggle,
        Info,
    };

    Owner owner;
    CheatSource source;
    Kind kind;
    std::string tab;
    std::string label;
    std::vector<CheatParameter> parameters;
    /// Runs a command with one text a parameter, or flips a toggle. False, after a warning, when a text does not parse.
    std::function<bool(std::span<const std::string>)> invoke;
    /// "ON" or "OFF" for a toggle, the value for an info line.
    std::function<std::string()> read;

    /// `invoke`, unless the owner is gone; an exception is logged and counts as failure.
    bool Run(std::span<const std::string> arguments = {}) const;
    /// The label, and for toggles and info lines ": " and the value.
    std::string Caption() const;
};

/// Declares a service's rows in the developer console. They last as long as their owner.
///
///     Cheats(this, CheatSource::HeadshotLeague, "League")
///         .Command("Simulate League Bots (1 step)", [this] { SimulateStep(); })
///         .Command<float>("Forward (hours)", "hours", [this](float hours) { FastForward(hours); })
///         .Info("Rank", [this] { return Rank(); });
class Cheats {
public:
    static constexpr const char* GenericTabName = "General";

    Cheats(Owner owner, CheatSource source, std::string tab = GenericTabName);

    /// The rows that follow go to another tab.
    Cheats& Tab(std::string tab);

    Cheats& Command(std::string label, std::function<void()> action);
    /// T is int, float, bool, std::string or an enumeration.
    template <class T>
    Cheats& Command(std::string label, std::string parameter, std::function<void(T)> action) {
        return AddWithValue<T>(CheatRow::Kind::Command, std::move(label), std::move(parameter), std::move(action));
    }
    template <class T>
    Cheats& Input(std::string label, std::function<void(T)> action) {
        return AddWithValue<T>(CheatRow::Kind::InputOnly, label, label, std::move(action));
    }
    /// A drop-down of an enumeration, and a number.
    template <NamedEnum E, class Number>
    Cheats& Command(std::string label, std::string parameter, std::function<void(E, Number)> action) {
        return Add(CheatRow::Kind::Command, label, {Describe<E>("type"), Describe<Number>(std::move(parameter))},
                   [label, action](auto texts) {
                       const auto choice = Parse<E>(texts[0], label);
                       const auto number = Parse<Number>(texts[1], label);
                       if (choice && number) action(*choice, *number);
                       return choice && number;
                   });
    }

    Cheats& Toggle(std::string label, std::function<bool()> get, std::function<void(bool)> set);
    /// `get` returns anything that `ToString` takes.
    template <class Getter>
    Cheats& Info(std::string label, Getter get) {
        return Add(CheatRow::Kind::Info, std::move(label), {}, {}, [get] { return ToString(get()); });
    }

    /// Every row whose owner lives, by source and then as declared.
    static std::vector<CheatRow> Rows();
    /// Tab and label match ignoring case.
    static std::optional<CheatRow> Find(std::string_view tab, std::string_view label);

private:
    Cheats& Add(CheatRow::Kind kind, std::string label, std::vector<CheatParameter> parameters, decltype(CheatRow::invoke) invoke,
                decltype(CheatRow::read) read = {});

    template <class T>
    Cheats& AddWithValue(CheatRow::Kind kind, std::string label, std::string parameter, std::function<void(T)> action) {
        return Add(kind, label, {Describe<T>(std::move(parameter))}, [label, action](auto texts) {
            const auto value = Parse<T>(texts[0], label);
            if (value) action(*value);
            return value.has_value();
        });
    }

    template <class T>
    static CheatParameter Describe(std::string name) {
        CheatParameter parameter{std::move(name)};
        if constexpr (std::is_same_v<T, int>) parameter.type = CheatParameter::Type::Int;
        if constexpr (std::is_same_v<T, float>) parameter.type = CheatParameter::Type::Float;
        if constexpr (std::is_same_v<T, bool>) parameter.type = CheatParameter::Type::Bool;
        if constexpr (NamedEnum<T>) {
            parameter.type = CheatParameter::Type::Enum;
            for (T value : EnumValues<T>()) parameter.options.push_back(EnumName(value));
        }
        return parameter;
    }

    template <class T>
    static std::optional<T> Parse(const std::string& text, std::string_view label) {
        std::optional<T> value;
        if constexpr (std::is_same_v<T, int>) {
            value = ParseInt(text);
        } else if constexpr (std::is_same_v<T, float>) {
            value = ParseFloat(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = ParseBool(text);
        } else if constexpr (NamedEnum<T>) {
            value = ParseEnum<T>(text);
        } else {
            value = text;
        }
        if (!value) WarnUnparsed(text, typeid(T), label);
        return value;
    }
    static void WarnUnparsed(std::string_view text, const std::type_info& type, std::string_view label);

    Owner _owner;
    CheatSource _source;
    std::string _tab;
};

}  // namespace Kestrane
