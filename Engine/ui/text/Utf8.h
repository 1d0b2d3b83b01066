#pragma once

#include <string>
#include <string_view>

namespace Kestrane {

/// Splits UTF-8 into code points. Every invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The capital of a Latin, Greek or Cyrillic letter; any other character is returned as it is.
char32_t ToCapital(char32_t character);

}  // namespace Kestrane
