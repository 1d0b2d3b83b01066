#pragma once

#include "Engine/core/Json.h"

namespace Kestrane {

/// Named values shared by all templates and tuning files: the members of every file in Assets/Styles.
namespace Styles {

const Json& Get(std::string_view name);  ///< Throws `JsonError` on an unknown name.

/// Replaces each string "@name", at any depth, by that style's value. "@@" at the start stands for a plain "@".
void FillValues(Json& json);

/// Lays an object over the style, or list of styles, that its "style" member names.
void Apply(Json& object);

}  // namespace Styles

}  // namespace Kestrane
