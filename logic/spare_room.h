// Gives back the room a string kept from a much longer text it held before.
#pragma once

#include <cstddef>
#include <string>

namespace sudoku {

// A string keeps the capacity of the longest text it ever held. Once that is far above what it
// holds now, the room goes back to the heap. A string that grew by doubling never stands that
// far above its size, so steady typing never reallocates here; a text emptied or cut short does.
inline constexpr std::size_t kSpareBytes = 64 * 1024;

inline void GiveBackSpareRoom(std::string& text) {
  if (text.capacity() > 2 * text.size() + kSpareBytes) text.shrink_to_fit();
}

}  // namespace sudoku
