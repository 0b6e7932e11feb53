// Where the random user's cursor lands in a text, and what Backspace takes of it, counted in
// UTF-16 units as both windows hold their texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace soak {

inline bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
inline bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The last character of a text, in UTF-16 units: a surrogate pair is one character.
inline std::size_t LastCharacterLength(std::u16string_view text) {
  const std::size_t n = text.size();
  if (n == 0) return 0;
  return n >= 2 && IsLow(text[n - 1]) && IsHigh(text[n - 2]) ? 2 : 1;
}

// Where a click `permille` thousandths into a text puts the cursor: never inside a surrogate pair.
inline std::size_t CursorAt(std::u16string_view text, int permille) {
  std::size_t at = text.size() * static_cast<std::size_t>(permille) / 1000;
  if (at > 0 && at < text.size() && IsLow(text[at]) && IsHigh(text[at - 1])) ++at;
  return at;
}

}  // namespace soak
