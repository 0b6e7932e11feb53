// The faces that stand in for the layout's Windows fonts where a system lacks them.
#pragma once

#include <array>
#include <string_view>

namespace sudoku::layout {

struct FaceStandIns {
  const char* face;
  const char* stand_ins;  // comma-separated, most alike first
  bool serif;
};
// Liberation fonts are metric-compatible with Arial and Times New Roman; MS Sans Serif is
// close in width to Arial.
inline constexpr std::array<FaceStandIns, 3> kFaceStandIns = {{
    {"Arial", "Liberation Sans,Arimo", false},
    {"Times New Roman", "Liberation Serif,Tinos", true},
    {"MS Sans Serif", "Microsoft Sans Serif,Arial,Liberation Sans", false},
}};

// The row for `face`, or nullptr for a face without stand-ins.
constexpr const FaceStandIns* StandInsFor(std::string_view face) {
  for (const FaceStandIns& row : kFaceStandIns)
    if (face == row.face) return &row;
  return nullptr;
}

}  // namespace sudoku::layout
