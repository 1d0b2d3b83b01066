/*
 * Turns whole numbers into short or grouped text for display. The device's language settles both
 * the letter for a thousand millions and the decimal mark; it is looked up in the tables below on
 * each call to `FormatNumber`, and nothing is kept between calls.
 */
#include "Scripts/foundation/text/FormatHelper.h"

#include <array>

#include "Engine/core/Format.h"
#include "Engine/core/Math.h"
#include "Engine/platform/Device.h"

namespace Kestrane {
namespace {

/// The languages in which a thousand millions is a billion, by the device's whole tag or its language alone.
constexpr std::array<std::string_view, 19> ShortScaleLanguages = {"en", "tr", "id", "ms", "vi", "th", "he", "tl", "hi",   "bn",
                                                                  "ta", "te", "mr", "ru", "uk", "ro", "sq", "ar", "pt-BR"};

/// The languages that write a decimal comma; the rest write a point.
constexpr std::array<std::string_view, 43> DecimalCommaLanguages = {
    "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "gl", "hr", "hu", "hy", "id", "is", "it",
    "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk"};

// Without a hyphen `find` gives `npos` and `substr` takes the whole tag, so "pt-BR" becomes "pt"
// and "en" stays "en".
std::string_view LanguageOf(std::string_view tag) { return tag.substr(0, tag.find('-')); }

bool Lists(const auto& languages, std::string_view language) { return std::ranges::find(languages, language) != languages.end(); }

}  // namespace

bool FormatHelper::IsShortScale() {
    const std::string& tag = Device::Language();
    // Both tests are needed: "pt-BR" is listed whole while "pt" is not, and "en-US" is found
    // through "en".
    return Lists(ShortScaleLanguages, tag) || Lists(ShortScaleLanguages, LanguageOf(tag));
}

std::string FormatHelper::FormatNumber(int64_t value, int significantDigits) {
    // Largest first, because the loop returns at the first threshold that the value reaches.
    const std::pair<double, char> scales[] = {{1e12, 'T'}, {1e9, IsShortScale() ? 'B' : 'G'}, {1e6, 'M'}, {1e3, 'k'}};
    for (const auto& [threshold, suffix] : scales) {
        const double scaled = double(value) / threshold;
        if (std::abs(scaled) < 1) continue;
        // Digits before the point use up the allowance. With two digits, 1500 scales to 1.5 and
        // gets 2 - 1 - 0 = 1 decimal, 12345 gets none, and 123456 would get -1, which the floor of
        // 0 turns into "123k".
        const int decimals = std::max(significantDigits - 1 - FloorToInt(std::log10(std::abs(scaled))), 0);
        std::string text = ToString(scaled, Format("F{0}", decimals));
        if (Lists(DecimalCommaLanguages, LanguageOf(Device::Language()))) std::ranges::replace(text, '.', ',');
        return text + suffix;
    }
    return ToString(value);
}

std::string FormatHelper::Grouped(int64_t value) {
    std::string text = ToString(value, "#,0");
    std::ranges::replace(text, ',', ' ');
    return text;
}

}  // namespace Kestrane
