/*
 * Reads insets from a short or full JSON form and writes all four numbers.
 */
#include "Engine/ui/Insets.h"

namespace Kestrane {

void Codec<Insets>::Read(Insets& value, const Json& json, JsonReader&) {
    const Json::Array items = json.IsNumber() ? Json::Array{json} : json.Items();
    if (items.size() != 1 && items.size() != 2 && items.size() != 4) throw JsonError("expected 1, 2 or 4 numbers");
    // Short forms repeat: [10, 20] gives left 10, top 20, right 10, bottom 20.
    const auto at = [&](size_t index) { return items[index % items.size()].AsFloat(); };
    value = {at(0), at(1), at(2), at(3)};
}

Json Codec<Insets>::Write(const Insets& value, JsonForm) { return Json::Array{value.left, value.top, value.right, value.bottom}; }

}  // namespace Kestrane
