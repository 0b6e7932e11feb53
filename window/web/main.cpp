// Starts the web page's window, and lets the page's events reach it.
#include <emscripten.h>

#include <string_view>

#include "window/web/muligheter_page.h"

namespace {

sudoku::web::MuligheterPage* page = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sudoku_cell_input(int cell, const char* text, int length) {
  page->CellInput(cell, std::string_view(text, static_cast<std::size_t>(length)));
}

EMSCRIPTEN_KEEPALIVE int sudoku_cell_arrow(int cell, int arrow, int position, int length,
                                           int selected) {
  return page->CellArrow(cell, arrow, position, length, selected) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int sudoku_cell_alt_letter(int cell, int letter) {
  return page->CellAltLetter(cell, static_cast<char>(letter)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void sudoku_cell_why(int cell) { page->CellWhy(cell); }

EMSCRIPTEN_KEEPALIVE void sudoku_cell_unit_key(int cell, int index) {
  page->CellUnitKey(cell, index);
}

EMSCRIPTEN_KEEPALIVE int sudoku_question_event(int event) {
  return page->QuestionEventOf(static_cast<sudoku::web::PageEvent>(event)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void sudoku_page_resize() { page->Resize(); }

EMSCRIPTEN_KEEPALIVE void sudoku_button_click(int which) {
  page->ButtonClick(static_cast<sudoku::web::Button>(which));
}

EMSCRIPTEN_KEEPALIVE void sudoku_keep_board() { page->KeepBoard(); }

EMSCRIPTEN_KEEPALIVE void sudoku_colour_scheme_change() { page->FollowSystemColours(); }

}  // extern "C"

int main() {
  // Lives as long as the page: the runtime stays up after main returns, and events arrive.
  static sudoku::web::MuligheterPage the_page;
  page = &the_page;
}
