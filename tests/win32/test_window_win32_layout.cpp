// The Windows window's layout and painting, driven through its real controls: start-up, the
// icon, where the controls stand and how they look, the Tab order and the focus, the painted
// surface, and the colours of filled digits and labels.
#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

#include "tests/scenarios.h"
#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"
#include "window/layout.h"
#include "window/step_colours.h"
#include "window/win32/gdi.h"
#include "window/win32/resource_ids.h"

using namespace sudoku;
using check::Rgb;
using driver::MuligheterWindow;

namespace {

// One runner is shared by every case below; main registers each case on it, and main returns the
// value its Finish gives.
check::Runner t;
// The test program's own module is used both to create the windows and to load the icon and
// picture resources that the window is expected to show.
HINSTANCE instance = GetModuleHandleW(nullptr);

// Converts the colour that driver::TellingColours reports for a system colour index (COLOR_WINDOW,
// COLOR_BTNFACE and so on) into an Rgb, so it can be compared with painted pixels.
Rgb Sys(int role) { return Rgb{driver::TellingColours(role)}; }

// A pixel position or size of the layout at 96 dots per inch, at the screen's resolution.
int PxX(const MuligheterWindow& w, int pixels_at_96) { return w.scale().X(pixels_at_96 * 15); }
// Both helpers multiply by 15 before scaling. For example, PxX(w, 46) passes 690 to scale().X. The
// layout's own Rect and line values, which are divided by 15 further down, are in the same unit.
int PxY(const MuligheterWindow& w, int pixels_at_96) { return w.scale().Y(pixels_at_96 * 15); }

// The expected rectangle scales the two corners and takes width and height as their difference. At
// a resolution that does not divide evenly, the expected size therefore follows the rounded
// corners rather than a separately scaled size.
void CheckPlace(const MuligheterWindow& w, HWND control, int left, int top, int width, int height,
                const std::string& what) {
  const RECT r = driver::PlaceOf(control);
  const RECT want{PxX(w, left), PxY(w, top), PxX(w, left + width), PxY(w, top + height)};
  // Comparing one formatted string makes a failure report both rectangles whole. At 96 dots per
  // inch, Text1(0) is expected as "46,60 25x25".
  t.Equal(std::to_string(r.left) + "," + std::to_string(r.top) + " " +
              std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top),
          std::to_string(want.left) + "," + std::to_string(want.top) + " " +
              std::to_string(want.right - want.left) + "x" + std::to_string(want.bottom - want.top),
          what + " is placed");
}

// Every control checked with this helper is expected to have a normal weight and the ANSI
// character set. Only the face and the size differ from one control to another.
void CheckFont(HWND control, const wchar_t* face, int pixels, int dpi, const std::string& what) {
  const LOGFONTW font = driver::FontOf(control);
  t.Equal(std::wstring(font.lfFaceName), std::wstring(face), what + " face");
  // A negative lfHeight asks for a character height rather than a cell height. At 144 dots per
  // inch, 21 pixels is expected as -MulDiv(21, 144, 96) = -32, because MulDiv rounds 31.5 to the
  // nearest integer.
  t.Equal(static_cast<int>(font.lfHeight), -MulDiv(pixels, dpi, 96), what + " height");
  t.Equal(static_cast<int>(font.lfWeight), FW_NORMAL, what + " weight");
  t.Equal(static_cast<int>(font.lfCharSet), ANSI_CHARSET, what + " character set");
}

// ---------------------------------------------------------------------------------------------

void StartUp() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  // Pumping lets the window handle the messages from showing it, so the maximised state, the
  // caption and the focus are settled before they are read.
  driver::Pump(w);
  // The window starts maximised, so the layout's own client size can only be checked after the
  // SW_RESTORE further down.
  t.True(IsZoomed(w.hwnd()), "the window is maximised");
  t.Equal(driver::Text(w.hwnd()), std::wstring(L"Sudoku"), "caption");
  t.Equal(GetFocus(), w.Text1(0), "the focus is in Text1(0)");
  for (int i = 0; i < kCellCount; ++i) {
    t.Equal(driver::Text(w.Text1(i)), std::wstring(), check::Indexed("Text1", i));
    t.Equal(driver::Text(w.Mulighter(i)), std::wstring(L"123456"), check::Indexed("Mulighter", i));
    // SS_TYPEMASK isolates the static control's type bits, so SS_CENTER is compared alone and
    // other style flags, such as SS_NOPREFIX, do not disturb the check.
    t.Equal(GetWindowLongPtrW(w.Mulighter(i), GWL_STYLE) & SS_TYPEMASK, LONG_PTR{SS_CENTER},
            check::Indexed("Mulighter", i) + " is centred");
    t.True(!driver::IsBold(w.Mulighter(i)), check::Indexed("Mulighter", i) + " is not bold");
    t.Equal(Rgb{driver::LabelColours(w, i).text}, Rgb{driver::kDesignLabelColour},
            check::Indexed("Mulighter", i) + " keeps its colour");
  }
  // The state is read after Show and Pump: AutoUpdate starts on and no fill-in step has been taken
  // yet.
  const WindowState& state = w.behaviour().state();
  t.True(state.AutoUpdate, "AutoUpdate");
  t.Equal(state.StepNumber, 0, "StepNumber");

  // The restored window's client area is the layout's, 672 x 545 pixels at 96 dots per inch.
  ShowWindow(w.hwnd(), SW_RESTORE);
  // The restore has to be processed before GetClientRect, or the maximised size would be read
  // instead.
  driver::Pump(w);
  RECT client;
  GetClientRect(w.hwnd(), &client);
  // A client rectangle always starts at 0,0, so right and bottom are the width and the height.
  t.Equal(client.right, static_cast<LONG>(PxX(w, 672)), "restored client width");
  t.Equal(client.bottom, static_cast<LONG>(PxY(w, 545)), "restored client height");
}

void IconIsTheGrid() {
  MuligheterWindow w(instance);
  // With LR_SHARED, loading the same resource again returns the handle already loaded. The
  // equality below therefore compares handles, and it holds only if the class icon came from that
  // same shared resource.
  HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(w.hwnd(), GCLP_HICON));
  HICON resource = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SUDOKU_IDI_GRID),
                                                 IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  t.True(icon != nullptr, "the window has an icon");
  t.Equal(icon, resource, "the window's icon is the program's own");
  ICONINFO info{};
  // Without bitmaps from GetIconInfo there is nothing to read, so the pixel checks are skipped.
  if (!t.True(GetIconInfo(icon, &info), "icon bitmaps")) return;
  BITMAPINFO header{};
  // The negative height asks for top-down rows, so bits[y * 32 + x] is column x of row y counted
  // from the top, at 32 bits per pixel.
  header.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::array<DWORD, 32 * 32> bits{};
  // GetIconInfo creates the colour and mask bitmaps for its caller, who must delete them; both are
  // handed to win32::Bitmap here.
  const win32::Bitmap colour(info.hbmColor), mask(info.hbmMask);
  GetDIBits(win32::WindowDc().get(), colour.get(), 0, 32, bits.data(), &header, DIB_RGB_COLORS);
  // The top byte is masked off, so only the red, green and blue parts decide what counts as black.
  auto black = [&](int x, int y) { return (bits[y * 32 + x] & 0xFFFFFF) == 0; };
  // Black lines at x = 0, 8, 16, 24, 31 and along the top; none along the bottom.
  for (int x : {0, 8, 16, 24, 31})
    t.True(black(x, 20) && black(x, 31), "vertical line " + std::to_string(x));
  t.True(black(4, 0) && black(12, 0), "top line");
  // Row 31 at x = 4 lies between the vertical lines, where there is no bottom line; row 3 is
  // inside the first square.
  t.True(!black(4, 31) && !black(4, 3), "open squares");
}

void ControlsAsLaidOut() {
  MuligheterWindow w(instance, driver::TellingOptions());
  const int dpi = w.scale().dpi_y();
  // Corners from the layout, in pixels at 96 dots per inch.
  CheckPlace(w, w.Text1(0), 46, 60, 25, 25, "Text1(0)");
  // Together with Text1(0), these cells pin down a 26-pixel pitch with cell i in row i/6 and
  // column i%6. Text1(9) sits at 46+3*26=124, 60+1*26=86, and Text1(35) at 46+5*26=176,
  // 60+5*26=190.
  CheckPlace(w, w.Text1(35), 176, 190, 25, 25, "Text1(35)");
  CheckPlace(w, w.Text1(9), 124, 86, 25, 25, "Text1(9)");
  CheckPlace(w, w.Mulighter(0), 48, 292, 41, 19, "Mulighter(0)");
  CheckPlace(w, w.Mulighter(18), 48, 396, 41, 19, "Mulighter(18)");
  // The label places are not a regular grid: Mulighter(21) is expected one pixel lower than
  // Mulighter(18), which lies in the same row of six.
  CheckPlace(w, w.Mulighter(21), 182, 397, 41, 19, "Mulighter(21)");
  CheckPlace(w, w.Mulighter(35), 272, 466, 41, 19, "Mulighter(35)");
  CheckPlace(w, w.Fyll_inn_knappen(), 44, 236, 127, 29, "Fyll_inn_knappen");
  CheckPlace(w, w.Puss_ut_knappen(), 190, 236, 127, 27, "Puss_ut_knappen");
  t.Equal(driver::Text(w.Fyll_inn_knappen()), std::wstring(L"Fyll inn sikre"), "button caption");
  t.Equal(driver::Text(w.Puss_ut_knappen()), std::wstring(L"Puss ut"), "button caption");

  // Font heights use the vertical resolution (dpi_y), since lfHeight is a vertical size.
  CheckFont(w.Text1(0), L"Arial", 21, dpi, "cell font");
  CheckFont(w.Fyll_inn_knappen(), L"MS Sans Serif", 16, dpi, "button font");
  CheckFont(w.Puss_ut_knappen(), L"MS Sans Serif", 16, dpi, "button font");
  CheckFont(w.Mulighter(0), L"MS Sans Serif", 11, dpi, "label font");

  for (int i = 0; i < kCellCount; ++i) {
    HWND cell = w.Text1(i);
    const LONG_PTR style = GetWindowLongPtrW(cell, GWL_STYLE);
    const LONG_PTR ex_style = GetWindowLongPtrW(cell, GWL_EXSTYLE);
    t.True((style & ES_CENTER) && !(style & ES_MULTILINE),
           check::Indexed("Text1", i) + " centred, one line");
    t.True(!(style & WS_BORDER) && !(ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)),
           check::Indexed("Text1", i) + " has no border");
    // 0x7FFFFFFE is the limit a single-line edit control reports once its text limit has been
    // lifted.
    t.True(SendMessageW(cell, EM_GETLIMITTEXT, 0, 0) >= 0x7FFFFFFE,
           check::Indexed("Text1", i) + " no limit");
    // Shaded cells are expected on COLOR_3DLIGHT, all others on COLOR_WINDOW, while every cell's
    // text keeps the design colour.
    const bool shaded = layout::IsShaded(i);
    t.Equal(Rgb{driver::CellColours(w, i).background}, Sys(shaded ? COLOR_3DLIGHT : COLOR_WINDOW),
            check::Indexed("Text1", i) + " background");
    t.Equal(Rgb{driver::CellColours(w, i).text}, Rgb{driver::kDesignCellColour},
            check::Indexed("Text1", i) + " text colour");
  }
  // Without SS_NOPREFIX, a static control would take an & as a marker for an underlined letter and
  // hide it.
  for (int i = 0; i < kCellCount; ++i)
    t.True(GetWindowLongPtrW(w.Mulighter(i), GWL_STYLE) & SS_NOPREFIX,
           check::Indexed("Mulighter", i) + " shows an & as typed");
  t.Equal(Rgb{driver::LabelColours(w, 0).background}, Sys(COLOR_BTNFACE), "label background");
}

void TabOrder() {
  MuligheterWindow w(instance);
  w.Show();
  driver::Pump(w);
  // The loop starts at 1 because Show leaves the focus in Text1(0). Each Tab must move exactly one
  // cell forward, through to Text1(35).
  for (int i = 1; i < kCellCount; ++i) {
    driver::PressTab(w, false);
    t.Equal(GetFocus(), w.Text1(i), "Tab reaches " + check::Indexed("Text1", i));
  }
  // On from Text1(35), round to the start, and back again with Shift.
  const struct {
    bool shift;
    HWND lands_in;
    const char* what;
  } presses[] = {
      {false, w.Puss_ut_knappen(), "Tab after Text1(35)"},
      {false, w.Fyll_inn_knappen(), "Tab after Puss ut"},
      {false, w.Text1(0), "Tab after Fyll inn sikre"},
      {true, w.Fyll_inn_knappen(), "Shift+Tab from Text1(0)"},
      {true, w.Puss_ut_knappen(), "Shift+Tab from Fyll inn sikre"},
      {true, w.Text1(35), "Shift+Tab from Puss ut"},
  };
  // Each press starts where the previous one left the focus, so the table only works in this
  // order: forward past the two buttons back to Text1(0), then the same path in reverse.
  for (const auto& press : presses) {
    driver::PressTab(w, press.shift);
    t.Equal(GetFocus(), press.lands_in, press.what);
  }
}

// Another window taking the focus and giving it back leaves it in the cell it was in.
void FocusComesBack() {
  MuligheterWindow w(instance);
  w.Show();
  // Typing into Text1(7) leaves the focus there, which gives the focus a cell other than the
  // start-up one to return to.
  driver::Type(w, w.Text1(7), "5");
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                               100, nullptr, nullptr, instance, nullptr);
  // An unowned, visible window becomes active, which takes the keyboard focus away from the cell.
  SetActiveWindow(other);
  driver::Pump(w);
  t.True(GetFocus() != w.Text1(7), "the other window has the focus");
  SetActiveWindow(w.hwnd());
  driver::Pump(w);
  t.Equal(GetFocus(), w.Text1(7), "the focus is back in Text1(7)");
  DestroyWindow(other);
}

// The surface as painted: Shape1, the lines, the legend, the title and the picture.
void SurfacePainting() {
  MuligheterWindow w(instance, driver::TellingOptions());
  // The painted surface is captured once; each at(x, y) then reads one pixel, given in 96-dpi
  // layout pixels.
  const driver::Rendering r(w.hwnd());
  const Rgb face = Sys(COLOR_BTNFACE), ink = Sys(COLOR_WINDOWTEXT);
  auto at = [&](int x, int y) { return Rgb{r.At(PxX(w, x), PxY(w, y))}; };

  const Rgb dark{RGB(64, 64, 64)};
  t.Equal(at(44, 58), ink, "Shape1's outline, top left");
  // Text1(35) ends at 176+25=201, so 202 is the first column past the cells and 203 lies outside
  // Shape1.
  t.Equal(at(202, 216), ink, "Shape1's outline, bottom right");
  t.Equal(at(45, 59), dark, "Shape1's frame");
  // Text1(0) ends at 46+25=71 and Text1(1) starts at 72, so x = 71 falls in the gap between them.
  t.Equal(at(71, 100), dark, "Shape1 between two cells");
  t.Equal(at(203, 216), face, "beside Shape1");

  // Every line is one pixel wide and ends where the layout says; Line1 reaches 2 further.
  for (const layout::NamedLine& line : layout::kLines) {
    // The layout's line ends are in the 15-per-pixel unit; integer division turns them into 96-dpi
    // pixels.
    const int x1 = line.at.x1 / 15, y1 = line.at.y1 / 15, x2 = line.at.x2 / 15,
              y2 = line.at.y2 / 15;
    const std::string name = line.name;
    t.Equal(at(x1, y1), ink, name + " start");
    t.Equal(at(x2, y2), ink, name + " end");
    t.Equal(at((x1 + x2) / 2, (y1 + y2) / 2), ink, name + " middle");
    // Equal y values mean a horizontal line. The pixel past the end and one pixel to the side must
    // show the background.
    if (y1 == y2) {
      t.Equal(at(x2 + 1, y2), face, name + " ends");
      t.Equal(at((x1 + x2) / 2 + 7, y1 + 1), face, name + " is one pixel high");
    } else {
      t.Equal(at(x2, y2 + 1), face, name + " ends");
      t.Equal(at(x1 + 1, (y1 + y2) / 2 + 7), face, name + " is one pixel wide");
    }
  }

  for (int k = 0; k < kLegendSwatches; ++k) {
    const int top = layout::kLegend[k].swatch_top / 15;
    // The swatch interior at x = 352 must hold the legend's colour, while its left edge at x = 336
    // is drawn in the window-text colour.
    t.Equal(at(336 + 16, top + 8), check::ToRgb(kLegendColours[k]), check::Indexed("Fargekode", k));
    t.Equal(at(336, top), ink, check::Indexed("Fargekode", k) + " outline");
  }

  // Captions and title: text in the button-text colour, straight on the window's background.
  auto has_text = [&](const layout::Rect& rect) {
    // Pixels in the label colour count as text. Any pixel that is neither the label colour nor the
    // window's background counts as other.
    int ink_pixels = 0, other = 0;
    for (int y = rect.top / 15; y < (rect.top + rect.height) / 15; ++y)
      for (int x = rect.left / 15; x < std::min(rect.left + rect.width, 5040) / 15; ++x) {
        const Rgb p = at(x, y);
        if (p == Rgb{driver::kDesignLabelColour})
          ++ink_pixels;
        else if (!(p == face))
          ++other;
      }
    // For example, 30 text pixels tolerate up to 89 other pixels. A caption painted on its own
    // opaque box would far exceed that.
    return ink_pixels > 20 && other < ink_pixels * 3;  // antialiased edges blend the two
  };
  t.True(has_text(layout::LegendCaptionRect(0)), "Label1(0) is drawn, see-through");
  t.True(has_text(layout::LegendCaptionRect(5)), "Label1(5) is drawn, see-through");
  // Label2 spans 690 to 5730 units, which has_text clips to 5040. That makes pixels 46 to 335
  // across and rows 16 to 48 down.
  t.True(has_text(layout::Rect{690, 240, 5730 - 690, 495}), "Label2 is drawn, see-through");

  // The picture unscaled at (382, 20): its white shows the window's background, its ink shows.
  const win32::Bitmap picture(static_cast<HBITMAP>(LoadImageW(
      instance, MAKEINTRESOURCEW(SUDOKU_IDB_PICTURE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  DIBSECTION dib{};
  // GetObjectW fills a whole DIBSECTION only for a bitmap made as a DIB section, which
  // LR_CREATEDIBSECTION asks for.
  if (!t.True(picture && GetObjectW(picture.get(), sizeof dib, &dib) == sizeof dib,
              "picture resource"))
    return;
  t.Equal(static_cast<int>(dib.dsBm.bmWidth), 369, "picture width");
  t.Equal(static_cast<int>(dib.dsBm.bmHeight), 483, "picture height");
  const win32::MemoryDc dc;
  // Selecting the bitmap into a memory DC lets GetPixel read the source pixels.
  const win32::Selection selected(dc.get(), picture.get());
  int white = 0, inked = 0, white_wrong = 0, ink_wrong = 0;
  // Every third pixel in each direction is sampled, 161 rows by 123 columns.
  for (int y = 0; y < 483; y += 3)
    for (int x = 0; x < 369; x += 3) {
      const COLORREF source = GetPixel(dc.get(), x, y);
      const Rgb shown{r.At(PxX(w, 382) + x, PxY(w, 20) + y)};
      // Samples beyond the captured surface are skipped, so a smaller window compares only what is
      // visible.
      if (PxX(w, 382) + x >= r.width() || PxY(w, 20) + y >= r.height()) continue;
      // Pure white must show the window's background. Pixels with red below 128 count as ink and
      // must match exactly. Every other pixel is neither counted nor compared.
      if (source == RGB(255, 255, 255)) {
        ++white;
        if (!(shown == face)) ++white_wrong;
      } else if (GetRValue(source) < 128) {
        ++inked;
        if (!(shown == Rgb{source})) ++ink_wrong;
      }
    }
  // The thresholds make sure the sampling actually met both white and ink, so a blank or missing
  // picture cannot pass with zero mismatches.
  t.True(white > 1000 && inked > 100, "the picture has paper and ink");
  t.Equal(white_wrong, 0, "white pixels of the picture that hide the background");
  t.Equal(ink_wrong, 0, "ink pixels of the picture not shown as they are");
}

// Digits written by a fill-in step are painted in the step's colour; labels in theirs.
void FilledDigitsArePainted() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  for (const scenarios::Action& a : scenarios::CascadeGivens())
    driver::Type(w, w.Text1(a.cell), a.text);
  driver::Click(w, w.Fyll_inn_knappen());
  // Two clicks take two fill-in steps, each writing its digits in its own step colour.
  driver::Click(w, w.Fyll_inn_knappen());
  t.True(driver::Rendering(w.Text1(2)).Contains(RGB(0, 255, 0)),
         "Text1(2) painted in step 1's colour");
  t.True(driver::Rendering(w.Text1(0)).Contains(RGB(0, 0, 255)),
         "Text1(0) painted in step 2's colour");
  // Text1(1) was typed by hand, so it must not take step 2's colour.
  t.True(!driver::Rendering(w.Text1(1)).Contains(RGB(0, 0, 255)), "a typed given keeps its colour");
  t.True(driver::Rendering(w.Mulighter(0)).Contains(RGB(0, 0, 0)), "Mulighter(0) painted black");
  // Cell 8 is left with one candidate after two steps.
  t.Equal(driver::Utf8Text(w.Mulighter(8)), std::string("6"), "Mulighter(8)");
  t.True(driver::Rendering(w.Mulighter(8)).Contains(RGB(0, 220, 0)), "Mulighter(8) painted green");
}

}  // namespace

// Each case runs in its own window under the name given here.
int main() {
  t.Case("start-up: maximised, focus in Text1(0), labels centred", StartUp);
  t.Case("the icon is the program's grid", IconIsTheGrid);
  t.Case("controls placed, styled and coloured as laid out", ControlsAsLaidOut);
  t.Case("Tab order: cells, Puss ut, Fyll inn sikre", TabOrder);
  t.Case("the focus returns to its cell when the window is active again", FocusComesBack);
  t.Case("the surface: Shape1, lines, legend, title, picture", SurfacePainting);
  t.Case("filled digits and labels are painted in their colours", FilledDigitsArePainted);
  return t.Finish();
}
