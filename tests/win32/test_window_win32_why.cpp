// "Hvorfor?" on the Windows window's screen, read from what the screen shows: Alt+H opens a bubble
// with the words beside the cell and outlines the cells they name; the next key, click or change
// of focus closes it, and every pixel is then as before.
#include <windows.h>

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"
#include "window/colour_scheme.h"
#include "window/layout.h"

using namespace sudoku;
using driver::MuligheterWindow;
using driver::Rendering;

namespace {

check::Runner t;
HINSTANCE instance = GetModuleHandleW(nullptr);

// Row 2 holds a 1 in column 5, column 3 a 3 and a 4, box 1 a 6: Text1(8), row 2 column 3,
// can take 2 and 5, and its words name Text1(10), Text1(2), Text1(32) and Text1(0).
constexpr int kAsked = 8;
const std::bitset<kCellCount> kNamed = (1ull << 10) | (1ull << 2) | (1ull << 32) | (1ull << 0);
const std::wstring kWords =
    L"Rute rad 2, kolonne 3: muligheter 2 og 5. 1 står i raden, i kolonne 5. 3 og 4 står i "
    L"kolonnen, i rad 1 og rad 6. 6 står i boksen, i rad 1, kolonne 1.";

void TypeBoard(MuligheterWindow& w) {
  for (const auto& [cell, digit] : {std::pair{10, "1"}, {2, "3"}, {32, "4"}, {0, "6"}})
    driver::Type(w, w.Text1(cell), digit);
  SetFocus(w.Text1(kAsked));
  driver::Pump(w);
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
bool Contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The pixels where two renderings differ, outside the given rectangles.
int ChangedOutside(const Rendering& a, const Rendering& b, const std::vector<RECT>& allowed) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      bool in = false;
      for (const RECT& r : allowed) in = in || Contains(r, x, y);
      if (!in) ++changed;
    }
  return changed;
}

bool SamePixelsIn(const Rendering& a, const Rendering& b, const RECT& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// The bubble beside the asked cell, inside the window, with the words; the named cells outlined
// in the mark's colour all round, and nothing else on screen changed.
void AltHShowsTheBubbleAndTheMarks() {
  MuligheterWindow w(instance);
  w.Show();
  TypeBoard(w);
  const Rendering before = Rendering::OnScreen(w.hwnd());
  driver::PressKey(w, 'H', /*alt=*/true);
  const Rendering open = Rendering::OnScreen(w.hwnd());

  HWND bubble = w.why_bubble();
  if (!t.True(bubble && IsWindowVisible(bubble), "Alt+H shows the bubble")) return;
  t.Equal(driver::Text(bubble), kWords, "the bubble's words");
  const RECT at = driver::PlaceOf(bubble);
  RECT client;
  GetClientRect(w.hwnd(), &client);
  t.True(Inside(at, client), "the bubble lies inside the window");
  const RECT cell = driver::PlaceOf(w.Text1(kAsked));
  t.True(at.top < cell.bottom && at.bottom > cell.top && at.left >= cell.right,
         "the bubble stands beside the asked cell's row, to its right");
  for (int i = 0; i < kCellCount; ++i) {
    RECT overlap;
    const RECT other = driver::PlaceOf(w.Text1(i));
    t.True(!IntersectRect(&overlap, &at, &other), check::Indexed("Text1", i) + " is not covered");
  }

  const COLORREF mark = kWhyMark.value;  // as drawn in the light scheme, which Wine has
  t.Equal(check::Rgb{open.At(at.left, (at.top + at.bottom) / 2)}, check::Rgb{mark},
          "the bubble's edge");
  std::vector<RECT> allowed{at};
  for (int i = 0; i < kCellCount; ++i) {
    const RECT r = driver::PlaceOf(w.Text1(i));
    const int mid_x = (r.left + r.right) / 2, mid_y = (r.top + r.bottom) / 2;
    const COLORREF edges[] = {open.At(r.left, mid_y), open.At(r.right - 1, mid_y),
                              open.At(mid_x, r.top), open.At(mid_x, r.bottom - 1),
                              open.At(r.left + 1, r.top + 1)};
    int marked_edges = 0;
    for (COLORREF edge : edges) marked_edges += edge == mark;
    t.Equal(marked_edges, kNamed.test(i) ? 5 : 0,
            check::Indexed("Text1", i) + ": edge points in the mark's colour");
    if (kNamed.test(i)) allowed.push_back(r);
  }
  t.Equal(ChangedOutside(before, open, allowed), 0,
          "pixels changed outside the bubble and the named cells");
  t.True(!(before == open), "the open question shows");

  driver::PressKey(w, VK_ESCAPE);
  t.True(w.why_bubble() == nullptr, "Escape closes it");
  t.True(Rendering::OnScreen(w.hwnd()) == before, "every pixel is then as before");
}

// The next key, a click or a change of focus closes the bubble; then the key or the click does
// its own job, except Escape, which only closes. The named cells are painted as before.
void WhatClosesIt() {
  enum class After { kOnlyClosed, kClosedAndDone, kAskedAnew, kStillOpen };
  struct Closer {
    const char* name;
    std::function<void(MuligheterWindow&)> act;
    After after;
    int focus;            // the cell focused afterwards
    const wchar_t* text;  // the asked cell's text afterwards
  };
  using W = MuligheterWindow&;
  const std::vector<Closer> closers = {
      {"Escape", [](W w) { driver::PressKey(w, VK_ESCAPE); }, After::kOnlyClosed, kAsked, L""},
      {"a click on the bubble", [](W w) { driver::ClickOn(w, w.why_bubble()); }, After::kOnlyClosed,
       kAsked, L""},
      {"a digit typed", [](W w) { driver::PressKey(w, '5'); }, After::kClosedAndDone, kAsked, L"5"},
      {"Right", [](W w) { driver::PressKey(w, VK_RIGHT); }, After::kClosedAndDone, kAsked + 1, L""},
      {"Tab", [](W w) { driver::PressTab(w, /*shift=*/false); }, After::kClosedAndDone, kAsked + 1,
       L""},
      {"a click on another cell", [](W w) { driver::ClickOn(w, w.Text1(20)); },
       After::kClosedAndDone, 20, L""},
      {"Alt+H again", [](W w) { driver::PressKey(w, 'H', /*alt=*/true); }, After::kAskedAnew,
       kAsked, L""},
      {"Alt held down after Alt+H, repeating",
       [](W w) {
         // Bit 30: the key was down before; bit 29: Alt is down.
         PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_MENU, 0x60000001);
         driver::Pump(w);
       },
       After::kStillOpen, kAsked, L""},
  };
  for (const Closer& c : closers) {
    const std::string name = c.name;
    MuligheterWindow w(instance);
    w.Show();
    TypeBoard(w);
    const Rendering before = Rendering::OnScreen(w.hwnd());
    driver::PressKey(w, 'H', /*alt=*/true);
    HWND first = w.why_bubble();
    if (!t.True(first != nullptr, name + ": the bubble opens")) continue;
    c.act(w);
    t.True(GetFocus() == w.Text1(c.focus), name + ": the focus");
    t.Equal(driver::Text(w.Text1(kAsked)), std::wstring(c.text), name + ": the asked cell's text");
    t.Equal(IsWindow(first) != FALSE, c.after == After::kStillOpen, name + ": the bubble stays");
    t.Equal(w.why_bubble() != nullptr, c.after == After::kStillOpen || c.after == After::kAskedAnew,
            name + ": one is open");
    const Rendering after = Rendering::OnScreen(w.hwnd());
    if (c.after == After::kOnlyClosed) t.True(after == before, name + ": every pixel as before");
    if (c.after != After::kClosedAndDone) continue;
    for (int i = 0; i < kCellCount; ++i)
      if (kNamed.test(i))
        t.True(SamePixelsIn(before, after, driver::PlaceOf(w.Text1(i))),
               name + ": " + check::Indexed("Text1", i) + " as before");
  }
}

// A window too narrow for the bubble beside the grid: it stands below the grid, inside the
// window, over none of the cells, for a cell at the top and one at the bottom of the grid.
void NarrowWindowCoversNoCell() {
  for (const int asked : {kAsked, 33}) {
    const std::string name = check::Indexed("Text1", asked);
    MuligheterWindow w(instance);
    w.Show();
    TypeBoard(w);
    ShowWindow(w.hwnd(), SW_RESTORE);
    SetWindowPos(w.hwnd(), nullptr, 0, 0, w.scale().X(4800), w.scale().Y(10000),
                 SWP_NOMOVE | SWP_NOZORDER);
    SetFocus(w.Text1(asked));
    driver::Pump(w);
    RECT client;
    GetClientRect(w.hwnd(), &client);
    const RECT grid_right = driver::PlaceOf(w.Text1(5));
    t.True(client.right < grid_right.right + w.scale().X(2400),
           name + ": the window leaves less room beside the grid than the bubble needs");
    driver::PressKey(w, 'H', /*alt=*/true);
    HWND bubble = w.why_bubble();
    if (!t.True(bubble != nullptr, name + ": Alt+H shows the bubble")) continue;
    const RECT at = driver::PlaceOf(bubble);
    t.True(Inside(at, client), name + ": the bubble lies inside the window");
    for (int i = 0; i < kCellCount; ++i) {
      RECT overlap;
      const RECT other = driver::PlaceOf(w.Text1(i));
      t.True(!IntersectRect(&overlap, &at, &other),
             name + ": " + check::Indexed("Text1", i) + " is not covered");
    }
    driver::PressKey(w, VK_ESCAPE);
    t.True(w.why_bubble() == nullptr, name + ": Escape closes it");
  }
}

// A new size of the window closes the question, as a key would.
void ResizeCloses() {
  MuligheterWindow w(instance);
  w.Show();
  TypeBoard(w);
  driver::PressKey(w, 'H', /*alt=*/true);
  if (!t.True(w.why_bubble() != nullptr, "Alt+H shows the bubble")) return;
  // CapsLock alone leaves it.
  driver::PressKey(w, VK_CAPITAL);
  driver::PressKey(w, VK_CAPITAL);
  t.True(w.why_bubble() != nullptr, "CapsLock leaves it open");
  ShowWindow(w.hwnd(), SW_RESTORE);
  driver::Pump(w);
  t.True(w.why_bubble() == nullptr, "a new size closes it");
}

// Alt+R twice: the bubble says where each digit row 2 misses can go, the row outlined along its
// edge and the one place of 3 all round; Escape leaves every pixel as before.
void RowKeyTwiceOutlinesTheRow() {
  MuligheterWindow w(instance);
  w.Show();
  TypeBoard(w);
  driver::Type(w, w.Text1(29), "3");  // 3 in column 6 too: row 2's 3 has one place, column 4
  SetFocus(w.Text1(kAsked));
  driver::Pump(w);
  const Rendering before = Rendering::OnScreen(w.hwnd());
  driver::PressKey(w, 'R', /*alt=*/true);
  if (!t.True(w.why_bubble() != nullptr, "Alt+R shows the bubble")) return;
  t.Equal(driver::Text(w.why_bubble()),
          std::wstring(L"Rad 2: tom, tom, tom, tom, 1, tom. Mangler 2, 3, 4, 5, 6."),
          "the first press: the row");
  driver::PressKey(w, 'R', /*alt=*/true);
  HWND bubble = w.why_bubble();
  if (!t.True(bubble != nullptr, "Alt+R again shows the bubble")) return;
  t.Equal(driver::Text(bubble),
          std::wstring(L"Rad 2: 2 kan stå i kolonne 1, 2, 3, 4 og 6. 3 kan bare stå i kolonne 4. "
                       L"4 kan stå i kolonne 1, 2, 4 og 6. 5 kan stå i kolonne 1, 2, 3, 4 og 6. "
                       L"6 kan stå i kolonne 4 og 6."),
          "the second press: where each digit can go");
  const Rendering open = Rendering::OnScreen(w.hwnd());
  const COLORREF mark = kWhyMark.value;
  for (int i = 0; i < kCellCount; ++i) {
    const RECT r = driver::PlaceOf(w.Text1(i));
    // A quarter along the top and the bottom: the focused cell's caret stands in its middle.
    const int x = r.left + (r.right - r.left) / 4, mid_y = (r.top + r.bottom) / 2;
    const bool in_row = i / 6 == 1, place = i == 9;
    const std::pair<COLORREF, bool> edges[] = {{open.At(r.left, mid_y), place || i == 6},
                                               {open.At(r.right - 1, mid_y), place || i == 11},
                                               {open.At(x, r.top), in_row},
                                               {open.At(x, r.bottom - 1), in_row}};
    for (const auto& [colour, outlined] : edges)
      t.Equal(colour == mark, outlined, check::Indexed("Text1", i) + ": an edge in the mark");
  }
  t.True(GetFocus() == w.Text1(kAsked), "the focus stays");
  t.Equal(driver::Text(w.Text1(kAsked)), std::wstring(), "the keys type nothing");
  driver::PressKey(w, VK_ESCAPE);
  t.True(w.why_bubble() == nullptr, "Escape closes it");
  t.True(Rendering::OnScreen(w.hwnd()) == before, "every pixel is then as before");
}

}  // namespace

int main() {
  t.Case("Alt+H shows the words beside the cell and outlines the cells they name",
         AltHShowsTheBubbleAndTheMarks);
  t.Case("the next key, click or change of focus closes it", WhatClosesIt);
  t.Case("a narrow window: the bubble covers no cell", NarrowWindowCoversNoCell);
  t.Case("a new size closes it, CapsLock does not", ResizeCloses);
  t.Case("Alt+R twice: where row 2's digits can go, the row outlined", RowKeyTwiceOutlinesTheRow);
  return t.Finish();
}
