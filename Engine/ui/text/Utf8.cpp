/*
 * Converts between UTF-8 and code points and maps letters to their capitals, one code point to
 * one. Decoding takes characters off the front of the view until it is empty; encoding expects
 * valid code points, such as the decoder returns.
 */
#include "Engine/ui/text/Utf8.h"

namespace Kestrane {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The number of bytes in the sequence that `lead` starts, or 0 when it cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

/// Takes the first character off `text`.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = SequenceLength(lead);
    bool valid = length > 0 && length <= text.size();
    // Masks off the length bits: the lead 0xC3 of a two-byte sequence keeps 3, and the next byte
    // 0xA9 makes that 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    // Turns down codes written with more bytes than they need, surrogates and anything past the
    // last code point.
    valid = valid && code >= Smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // Only one byte goes on failure, so a valid character right after it is still read.
    text.remove_prefix(valid ? length : 1);
    return valid ? code : Replacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LeadBits[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

char32_t ToCapital(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // 0xF7 is the division sign, and 0x3C2, the final sigma, has no capital 32 places below.
    if (within('a', 'z') || (within(0xE0, 0xFE) && c != 0xF7) || (within(0x3B1, 0x3CB) && c != 0x3C2) || within(0x430, 0x44F))
        return c - 32;
    if (within(0x450, 0x45F)) return c - 80;
    // Here capitals and small letters alternate with the capital even; in the next ranges it is
    // odd.
    if (within(0x100, 0x12F) || within(0x132, 0x137) || within(0x14A, 0x177)) return c & ~char32_t{1};
    if (within(0x139, 0x148) || within(0x179, 0x17E)) return c % 2 == 0 ? c - 1 : c;
    return c;
}

}  // namespace Kestrane
