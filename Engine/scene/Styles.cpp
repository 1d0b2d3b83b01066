/*
 * Loads every style file into one app-owned sheet and resolves each style the first time it is
 * asked for. Get, FillValues and Apply call one another: resolving a style fills its "@"
 * references and lays it over its base styles, which resolves those first. The stage kept with
 * each style stops a style that leads back to itself.
 */
#include "Engine/scene/Styles.h"

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {
namespace {

struct StyleSheet {
    enum class Stage { Raw, Resolving, Resolved };
    struct Style {
        Json value;
        Stage stage = Stage::Raw;
    };

    std::map<std::string, Style, std::less<>> styles;

    StyleSheet() {
        for (const std::string& file : Assets::List("Styles")) {
            Json sheet = Assets::ReadJson(file);
            for (auto& [name, value] : sheet.Members()) {
                if (!styles.try_emplace(name, std::move(value)).second)
                    throw AssetError(fmt::format("{}: \"{}\" is defined twice", file, name));
            }
        }
    }
};

}  // namespace

const Json& Styles::Get(std::string_view name) {
    auto& styles = AppOwned<StyleSheet>().styles;
    const auto found = styles.find(name);
    if (found == styles.end()) throw JsonError(fmt::format("unknown style \"{}\"", name));
    StyleSheet::Style& style = found->second;
    // Reached when styles refer to each other in a circle, and also after an earlier attempt
    // threw, since the stage then stays Resolving.
    if (style.stage == StyleSheet::Stage::Resolving) throw JsonError(fmt::format("style \"{}\" cannot be resolved", name));
    if (style.stage == StyleSheet::Stage::Raw) {
        style.stage = StyleSheet::Stage::Resolving;
        FillValues(style.value);
        Apply(style.value);
        style.stage = StyleSheet::Stage::Resolved;
    }
    return style.value;
}

void Styles::FillValues(Json& json) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) FillValues(item);
    } else if (json.IsObject()) {
        for (auto& [name, value] : json.Members()) FillValues(value);
    } else if (json.IsString() && json.AsString().starts_with('@')) {
        const std::string name = json.AsString().substr(1);
        // "@@home" loses one "@" and stays the text "@home", while "@home" becomes a copy of that
        // style's value.
        json = name.starts_with('@') ? Json(name) : Get(name);
    }
}

void Styles::Apply(Json& object) {
    const Json* names = object.Find("style");
    if (!names) return;
    Json styled = Json::Object{};
    // Later styles win over earlier ones, and the object's own members, merged last, win over them
    // all.
    for (const Json& name : names->IsArray() ? names->Items() : Json::Array{*names}) styled.Merge(Get(name.AsString()));
    object.Erase("style");
    styled.Merge(object);
    object = std::move(styled);
}

}  // namespace Kestrane
