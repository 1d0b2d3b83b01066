// Json to and from text. The only file that includes the JSON library, whose header is slow to compile.
#include <nlohmann/json.hpp>

#include "Engine/core/Json.h"

namespace Kestrane {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a Json from the parser's events, refusing nesting deep enough to overflow the stack later.
class TreeBuilder final : public nlohmann::json_sax<Library> {
public:
    // Set by Add once no container is open: by a lone scalar or by the outermost container when it
    // closes.
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // Values above INT64_MAX do not fit the integer kind and become reals, which may lose low
    // digits.
    bool number_unsigned(uint64_t value) override { return value > INT64_MAX ? Add(double(value)) : Add(int64_t(value)); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Kept until the member's value arrives, which may be a whole container that opens and
        // closes first.
        _open.back().key = std::move(name);
        return true;
    }

    // Drops the library's bracketed error tag and limits the message to 300 characters. Throwing
    // here ends the parse.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2, 300)));
    }

private:
    // A container still being filled. `key` names the member whose value comes next and stays
    // unused in a list.
    struct Level {
        Json value;
        std::string key;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (Level& level = _open.back(); level.value.IsArray()) {
            level.value.Push(std::move(value));
        } else {
            level.value.Set(level.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so 64 open levels are accepted and the next one throws. This
        // also bounds the recursion of ToLibrary on parsed values.
        if (_open.size() >= Json::MaxDepth) throw JsonError("nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        _open.push_back({std::move(container), {}});
        return true;
    }

    // A container joins its parent only when finished. It is popped first, so that Add sees the
    // parent, or no level at all for the root.
    bool Close() {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    // Outermost container first; its size is the current depth.
    std::vector<Level> _open;
};

// Copies the tree recursively. The ordered library type keeps members in their order, where the
// default one would sort them by name.
Library ToLibrary(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer: return json.AsInteger();
        case Json::Kind::Real: return json.AsNumber();
        case Json::Kind::String: return json.AsString();
        case Json::Kind::Array: {
            Library items = Library::array();
            for (const Json& item : json.Items()) items.push_back(ToLibrary(item));
            return items;
        }
        case Json::Kind::Object: {
            Library members = Library::object();
            for (const auto& [name, value] : json.Members()) members[name] = ToLibrary(value);
            return members;
        }
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The returned flag is not needed, since parse_error throws. Strict mode makes anything but
    // space or comments after the value an error.
    Library::sax_parse(text.begin(), text.end(), &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    // The library takes -1 as compact, while 0 would still break lines. Without the replace
    // handler, invalid UTF-8 would throw.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, Library::error_handler_t::replace);
}

}  // namespace Kestrane
