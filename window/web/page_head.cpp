// Prints what index.html's head takes from the program, one NAME=value a line, for the build to
// write into the page: the picture's candidates and sizes, which its preload asks for.
#include <cstdio>

#include "window/web/picture.h"

int main() {
  using namespace sudoku::web;
  std::printf("PICTURE_SRCSET=%s\n", picture::Srcset().c_str());
  std::printf("PICTURE_SIZES=%s\n", picture::Sizes().c_str());
}
