// The "Hvorfor?" bubble as a child window of the main window, and the outline of the cells it
// names as a paint hook on their edit controls for as long as it is open.
#include "window/win32/why_bubble.h"

#include <commctrl.h>

#include <algorithm>

#include "window/layout.h"
#include "window/win32/gdi.h"
#include "window/win32/text_conversion.h"
#include "window/win32/window_class.h"

namespace sudoku::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Sudokuhjelp.Hvorfor";

// Right of the grid's dark square, at the asked cell's row, so that it covers none of the cells
// it names; in twips.
constexpr int kBubbleLeft = layout::kShape1.left + layout::kShape1.width + 120;
constexpr int kBubbleWidth = 3600;

// The bubble's place: beside the cell's row, moved in so that all of it lies inside `client`.
RECT BubblePlace(const Scale& scale, int cell, SIZE size, const RECT& client) {
  const int width = std::min<int>(size.cx, client.right);
  const int height = std::min<int>(size.cy, client.bottom);
  const int left = std::clamp<int>(scale.X(kBubbleLeft), 0, client.right - width);
  const int top = std::clamp<int>(scale.Y(layout::CellRect(cell).top), 0, client.bottom - height);
  return RECT{left, top, left + width, top + height};
}

}  // namespace

WhyBubble::WhyBubble(HINSTANCE instance, const Painter& painter)
    : instance_(instance), painter_(painter) {
  RegisterWindowClass(instance_, kClassName, &BubbleProcedure);
}

void WhyBubble::Open(HWND parent, const Scale& scale, int cell, std::wstring_view words,
                     const std::array<HWND, kCellCount>& cells,
                     const std::bitset<kCellCount>& marked) {
  Close();
  RECT client;
  GetClientRect(parent, &client);
  const RECT at =
      BubblePlace(scale, cell, painter_.WhyBubbleSize(words, scale.X(kBubbleWidth)), client);
  // Named by its words, for a screen reader that finds it; created on top of its siblings.
  bubble_ = CreateWindowExW(
      0, kClassName, std::wstring(words).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at.left,
      at.top, at.right - at.left, at.bottom - at.top, parent, nullptr, instance_, this);
  for (int i = 0; i < kCellCount; ++i) {
    if (!marked.test(i)) continue;
    SetWindowSubclass(cells[i], &MarkedCellProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    marked_.push_back(cells[i]);
    InvalidateRect(cells[i], nullptr, TRUE);
  }
}

void WhyBubble::Close() {
  // Destroying a child window paints again what it covered.
  if (bubble_) DestroyWindow(bubble_);
  for (HWND cell : marked_) {
    RemoveWindowSubclass(cell, &MarkedCellProcedure, 0);
    InvalidateRect(cell, nullptr, TRUE);
  }
  marked_.clear();
}

LRESULT CALLBACK WhyBubble::BubbleProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<WhyBubble*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WhyBubble*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (const std::optional<LRESULT> painted = PaintAll(hwnd, message, wparam, [&](HDC dc) {
        RECT client;
        GetClientRect(hwnd, &client);
        self->painter_.PaintWhyBubble(dc, client, WindowText(hwnd));
      }))
    return *painted;
  if (message == WM_NCDESTROY) {
    // Also when the main window goes with the bubble open.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (self->bubble_ == hwnd) self->bubble_ = nullptr;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// The cell paints itself first, then the outline goes over it, inside its edges.
LRESULT CALLBACK WhyBubble::MarkedCellProcedure(HWND cell, UINT message, WPARAM wparam,
                                                LPARAM lparam, UINT_PTR, DWORD_PTR self) {
  switch (message) {
    case WM_PAINT: {
      const LRESULT result = DefSubclassProc(cell, message, wparam, lparam);
      RECT client;
      GetClientRect(cell, &client);
      const WindowDc dc(cell);
      reinterpret_cast<const WhyBubble*>(self)->painter_.PaintMark(dc.get(), client);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(cell, &MarkedCellProcedure, 0);
      break;
  }
  return DefSubclassProc(cell, message, wparam, lparam);
}

bool ClosesWhyBubble(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return message.wParam != VK_SHIFT && message.wParam != VK_CONTROL &&
             message.wParam != VK_MENU && message.wParam != VK_LWIN && message.wParam != VK_RWIN;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace sudoku::win32
