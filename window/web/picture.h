// The picture Image1 in the page: the files drawn for it, and the width it is shown at on each
// screen, for the browser to pick the file that suits.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "window/layout.h"
#include "window/web/screens.h"

namespace sudoku::web::picture {

struct File {
  const char* name;
  int width;  // pixels across
};
// Half size for a compact screen, and the picture at its natural size; lossless WebP, the same
// pixels as the PNGs they are made from, in fewer bytes.
inline constexpr std::array<File, 2> kFiles = {{{"picture-half.webp", 185}, {"picture.webp", 369}}};
inline constexpr const char* kSrc = "picture.webp";

// A compact layout shows the picture at this scale, beside the legend.
inline constexpr double kCompactScale = 0.5;

// The `srcset` of the picture and of its preload.
inline std::string Srcset() {
  std::string srcset;
  for (const File& file : kFiles)
    srcset += (srcset.empty() ? "" : ", ") + std::string(file.name) + ' ' +
              std::to_string(file.width) + 'w';
  return srcset;
}

// The `sizes`: its width on a compact screen, and as laid out.
inline std::string Sizes() {
  const int width = layout::Px(layout::kImage1.width);
  char compact[32];
  std::snprintf(compact, sizeof compact, "%.9gpx", width * kCompactScale);
  return screens::Compact() + ' ' + compact + ", " + std::to_string(width) + "px";
}

}  // namespace sudoku::web::picture
