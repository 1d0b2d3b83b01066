/*
 * Keeps one application-wide list of developer console rows, which services fill and the console
 * reads. A Cheats object is a builder: its chained calls stamp the current owner, source and tab
 * on new rows through Add. The list stays sorted by source, and Rows drops those whose owner has
 * gone before handing out copies.
 */
#include "Scripts/foundation/console/Cheats.h"

#include <algorithm>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Log.h"

namespace Kestrane {
namespace {

struct DeclaredCheats {
    std::vector<CheatRow> rows;
};

}  // namespace

bool CheatRow::Run(std::span<const std::string> arguments) const {
    // The count must match because the parsing callbacks index texts[0] and texts[1] without a
    // check of their own.
    if (!owner.IsAlive() || !invoke || arguments.size() != parameters.size()) return false;
    bool ran = false;
    Guarded([&] { ran = invoke(arguments); });
    return ran;
}

std::string CheatRow::Caption() const {
    if (!read) return label;
    std::string value = "null";
    // When the owner is gone or the getter throws, the text stays "null".
    if (owner.IsAlive()) Guarded([&] { value = read(); });
    return label + ": " + value;
}

Cheats::Cheats(Owner owner, CheatSource source, std::string tab) : _owner(std::move(owner)), _source(source), _tab(std::move(tab)) {}

Cheats& Cheats::Tab(std::string tab) {
    _tab = std::move(tab);
    return *this;
}

Cheats& Cheats::Command(std::string label, std::function<void()> action) {
    return Add(CheatRow::Kind::Command, std::move(label), {}, [action = std::move(action)](auto) {
        action();
        return true;
    });
}

Cheats& Cheats::Toggle(std::string label, std::function<bool()> get, std::function<void(bool)> set) {
    const auto flip = [get, set](auto) {
        set(!get());
        return true;
    };
    return Add(CheatRow::Kind::Toggle, std::move(label), {}, flip, [get] { return get() ? "ON" : "OFF"; });
}

Cheats& Cheats::Add(CheatRow::Kind kind, std::string label, std::vector<CheatParameter> parameters, decltype(CheatRow::invoke) invoke,
                    decltype(CheatRow::read) read) {
    std::vector<CheatRow>& rows = AppOwned<DeclaredCheats>().rows;
    // upper_bound places a row after those of equal source, so declaration order survives: with
    // Console, Currencies, Currencies in the list, another Currencies row goes to index 3 and an
    // IAPHelper row to index 1.
    rows.insert(std::ranges::upper_bound(rows, _source, {}, &CheatRow::source),
                {_owner, _source, kind, _tab, std::move(label), std::move(parameters), std::move(invoke), std::move(read)});
    return *this;
}

std::vector<CheatRow> Cheats::Rows() {
    std::vector<CheatRow>& rows = AppOwned<DeclaredCheats>().rows;
    std::erase_if(rows, [](const CheatRow& row) { return !row.owner.IsAlive(); });
    return rows;
}

std::optional<CheatRow> Cheats::Find(std::string_view tab, std::string_view label) {
    for (const CheatRow& row : Rows()) {
        if (EqualsIgnoreCase(row.tab, tab) && EqualsIgnoreCase(row.label, label)) return row;
    }
    return std::nullopt;
}

void Cheats::WarnUnparsed(std::string_view text, const std::type_info& type, std::string_view label) {
    Log::Warning(Format("[CheatConsole] Could not parse '{0}' as {1} for {2}", text, TypeName(type), label));
}

}  // namespace Kestrane
