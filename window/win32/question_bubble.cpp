// The question's bubble as a child window of the main window, and the outline of the cells it
// names as a paint hook on their edit controls for as long as it is open.
#include "window/win32/question_bubble.h"

#include <commctrl.h>

#include "window/spoken_text.h"
#include "window/win32/gdi.h"
#include "window/win32/text_conversion.h"
#include "window/win32/window_class.h"

namespace sudoku::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Sudokuhjelp.Hvorfor";

}  // namespace

QuestionBubble::QuestionBubble(HINSTANCE instance, const Painter& painter)
    : instance_(instance), painter_(painter) {
  RegisterWindowClass(instance_, kClassName, &BubbleProcedure);
}

void QuestionBubble::Open(HWND parent, const Scale& scale, const Question& question,
                          const std::array<HWND, kCellCount>& cells) {
  Close();
  lines_.clear();
  for (const std::string& sentence : question.sentences)
    lines_ += (lines_.empty() ? L"" : L"\r\n") + Utf16(sentence);
  const QuestionPlace& place = question.place;
  const SIZE size = painter_.WhyBubbleSize(lines_, scale.X(place.width));
  // Its height in twips, rounded up, puts it in place; drawn as high as its lines.
  const layout::Rect at = QuestionBox(place, place.width, MulDiv(size.cy, 1440, scale.dpi_y()) + 1);
  // Named by its words as spoken, for a screen reader that finds it; created on top of its
  // siblings.
  bubble_ = CreateWindowExW(0, kClassName, Utf16(SpokenSentences(question.sentences)).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, scale.X(at.left),
                            scale.Y(at.top), size.cx, size.cy, parent, nullptr, instance_, this);
  for (int i = 0; i < kCellCount; ++i) {
    sides_[i] = OutlinedSides(question, i);
    if (!sides_[i].Any()) continue;
    SetWindowSubclass(cells[i], &MarkedCellProcedure, static_cast<UINT_PTR>(i),
                      reinterpret_cast<DWORD_PTR>(this));
    marked_.push_back({cells[i], i});
    InvalidateRect(cells[i], nullptr, TRUE);
  }
}

void QuestionBubble::Close() {
  // Destroying a child window paints again what it covered.
  if (bubble_) DestroyWindow(bubble_);
  for (const auto& [cell, index] : marked_) {
    RemoveWindowSubclass(cell, &MarkedCellProcedure, static_cast<UINT_PTR>(index));
    InvalidateRect(cell, nullptr, TRUE);
  }
  marked_.clear();
}

LRESULT CALLBACK QuestionBubble::BubbleProcedure(HWND hwnd, UINT message, WPARAM wparam,
                                                 LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<QuestionBubble*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<QuestionBubble*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (const std::optional<LRESULT> painted = PaintAll(hwnd, message, wparam, [&](HDC dc) {
        RECT client;
        GetClientRect(hwnd, &client);
        self->painter_.PaintWhyBubble(dc, client, self->lines_);
      }))
    return *painted;
  if (message == WM_NCDESTROY) {
    // Also when the main window goes with the bubble open.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (self->bubble_ == hwnd) self->bubble_ = nullptr;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// The cell paints itself first, then the outline goes over it, inside its edges: all round a
// marked cell, along the unit's edge on a cell of the unit the question is about.
LRESULT CALLBACK QuestionBubble::MarkedCellProcedure(HWND cell, UINT message, WPARAM wparam,
                                                     LPARAM lparam, UINT_PTR index,
                                                     DWORD_PTR self) {
  switch (message) {
    case WM_PAINT: {
      const LRESULT result = DefSubclassProc(cell, message, wparam, lparam);
      RECT client;
      GetClientRect(cell, &client);
      const WindowDc dc(cell);
      const auto* bubble = reinterpret_cast<const QuestionBubble*>(self);
      const CellSides& sides = bubble->sides_[index];
      bubble->painter_.PaintMark(dc.get(), client, sides.left, sides.top, sides.right,
                                 sides.bottom);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(cell, &MarkedCellProcedure, index);
      break;
  }
  return DefSubclassProc(cell, message, wparam, lparam);
}

}  // namespace sudoku::win32
