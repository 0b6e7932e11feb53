// The Windows window at the resolutions people set (100 % to 200 %), opened on a screen of another
// scale than the system's, and after a move to one: every control stands where the layout at 96
// dots per inch puts it, times the scale, its font scales alike, no caption is cut off, and the
// restored window is the layout's client area in the frame of the screen it stands on.
// Usage: test_window_win32_dpi.exe DPI, the resolution the registry gives the screen (LogPixels).
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"
#include "window/layout.h"
#include "window/win32/gdi.h"
#include "window/win32/text_conversion.h"

using namespace sudoku;
using driver::MuligheterWindow;
using win32::Scale;

namespace {

check::Runner t;
HINSTANCE instance = GetModuleHandleW(nullptr);

struct Control {
  std::string name;
  HWND hwnd;
  layout::Rect at;    // twips, as laid out
  layout::Font font;  // as laid out
  bool bold;
};

std::vector<Control> ControlsOf(const MuligheterWindow& w) {
  std::vector<Control> controls;
  for (int i = 0; i < kCellCount; ++i)
    controls.push_back(
        {check::Indexed("Text1", i), w.Text1(i), layout::CellRect(i), layout::kCellFont, false});
  for (int i = 0; i < kCellCount; ++i)
    controls.push_back({check::Indexed("Mulighter", i), w.Mulighter(i), layout::LabelRect(i),
                        layout::kDialogFont, w.behaviour().shown().labels[i].bold});
  controls.push_back({"Fyll_inn_knappen", w.Fyll_inn_knappen(), layout::kFyllInnKnappen.at,
                      layout::kButtonFont, false});
  controls.push_back({"Puss_ut_knappen", w.Puss_ut_knappen(), layout::kPussUtKnappen.at,
                      layout::kButtonFont, false});
  return controls;
}

// How wide and high `text` is in `font`, where `where` draws.
SIZE Extent(HWND where, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(where);
  SIZE size{};
  {
    const win32::Selection selected(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  }
  ReleaseDC(where, dc);
  return size;
}

// Every control at its place at 96 dots per inch times dpi / 96, each edge within a pixel, and its
// font as high times the scale.
void CheckLaidOutAt(const MuligheterWindow& w, int dpi) {
  t.Equal(w.scale().dpi_y(), dpi, "the window's resolution");
  const double scale = dpi / 96.0;
  for (const Control& c : ControlsOf(w)) {
    const RECT r = driver::PlaceOf(c.hwnd);
    const double want[] = {layout::Px(c.at.left) * scale, layout::Px(c.at.top) * scale,
                           layout::Px(c.at.left + c.at.width) * scale,
                           layout::Px(c.at.top + c.at.height) * scale};
    const LONG got[] = {r.left, r.top, r.right, r.bottom};
    for (int edge = 0; edge < 4; ++edge)
      if (std::abs(got[edge] - want[edge]) > 1.0)
        t.Fail(c.name + " edge " + std::to_string(edge) + ": got " + std::to_string(got[edge]) +
               ", want " + std::to_string(want[edge]));
    const LOGFONTW font = driver::FontOf(c.hwnd);
    t.Equal(static_cast<int>(font.lfHeight), -MulDiv(c.font.pixels, dpi, 96), c.name + " font");
    t.Equal(static_cast<int>(font.lfWeight), c.bold ? FW_BOLD : FW_NORMAL, c.name + " weight");
  }
}

// Every caption inside its box. Measured at the screen's own resolution only: Wine draws "MS Sans
// Serif" from bitmap faces made for the resolution it started at, which after a move to another
// come out a size off.
void CheckCaptionsFit(const MuligheterWindow& w) {
  // The longest captions each control is laid out for, in the fonts it shows them in.
  auto fits = [&](const std::string& what, HWND control, const std::wstring& caption) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    RECT inside;
    GetClientRect(control, &inside);
    const SIZE text = Extent(control, font, caption);
    t.True(text.cx <= inside.right && text.cy <= inside.bottom,
           what + ": " + std::to_string(text.cx) + "x" + std::to_string(text.cy) + " in " +
               std::to_string(inside.right) + "x" + std::to_string(inside.bottom));
  };
  fits("Fyll_inn_knappen", w.Fyll_inn_knappen(), L"Fyll inn sikre");
  fits("Puss_ut_knappen", w.Puss_ut_knappen(), L"Puss ut");
  fits("Mulighter(35)", w.Mulighter(35), L"123456");  // as laid out: regular
  fits("Text1(0)", w.Text1(0), L"6");
  // The legend's captions and the title are painted on the surface, in its fonts at the scale.
  auto painted_fits = [&](const std::string& what, const layout::Font& face, const char* caption,
                          const layout::Rect& at) {
    const win32::Font font = win32::MakeFont(face, w.scale());
    const SIZE text = Extent(w.hwnd(), font.get(), win32::Utf16(caption));
    const RECT room = w.scale().Pixels(at);
    t.True(text.cx <= room.right - room.left && text.cy <= room.bottom - room.top,
           what + ": " + std::to_string(text.cx) + "x" + std::to_string(text.cy));
  };
  for (int k = 0; k < kLegendSwatches; ++k)
    painted_fits(check::Indexed("Label1", k), layout::kLegendFont, layout::kLegend[k].caption,
                 layout::LegendCaptionRect(k));
  painted_fits("Label2", layout::kTitleFont, layout::kTitle, layout::kLabel2);
}

int screen_dpi = 96;

void AtTheScreensResolution() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  driver::Pump(w);
  t.Equal(static_cast<int>(GetDpiForWindow(w.hwnd())), screen_dpi, "the screen's resolution");
  CheckLaidOutAt(w, screen_dpi);
  CheckCaptionsFit(w);
}

// The values of a manifest's dpiAwareness, in their order; Windows takes the first that it knows.
std::vector<std::string> DpiAwarenessValues(const std::string& manifest) {
  std::vector<std::string> values;
  const std::size_t element = manifest.find("<dpiAwareness");
  const std::size_t from = manifest.find('>', element), to = manifest.find("</dpiAwareness>");
  if (element == std::string::npos || from == std::string::npos || to == std::string::npos ||
      to < from)
    return values;
  std::string value;
  for (const char c : manifest.substr(from + 1, to - from - 1) + ",")
    if (c == ',') {
      values.push_back(value);
      value.clear();
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
      value += c;
    }
  return values;
}

// The manifest that Windows reads as the program starts, the same in this test as in the program:
// aware of each screen's resolution (which Wine grants a program that is aware of the system's
// alone, so it is read here), in the second way on Windows 10 1703 and later and in the first on
// 1607, which knows no other and ignores dpiAware; and of the system's before Windows 10.
void ManifestAsksForEachScreensResolution() {
  const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  if (!t.True(found != nullptr, "a manifest")) return;
  const char* text = static_cast<const char*>(LockResource(LoadResource(instance, found)));
  const std::string manifest(text, SizeofResource(instance, found));
  const std::vector<std::string> values = DpiAwarenessValues(manifest);
  std::string listed;
  for (const std::string& value : values) listed += (listed.empty() ? "" : ", ") + value;
  t.True(values == std::vector<std::string>{"PerMonitorV2", "PerMonitor"},
         "dpiAwareness PerMonitorV2, PerMonitor: got " + listed);
  t.True(manifest.find(">true</dpiAware>") != std::string::npos, "dpiAware true");
}

// Opened on a screen of another resolution than the system's, the window's restored size is the
// layout's client area at that screen's resolution, in a frame as that screen draws it. Wine gives
// every screen the system's resolution, so the test tells the window where it opened.
int other_dpi = 144;
Scale ScreenOfOtherScale(HWND, const Scale&) { return Scale(other_dpi, other_dpi); }

void OpenedOnAScreenOfAnotherScale() {
  MuligheterWindow::Options options = driver::TellingOptions();
  options.scale_of_window = &ScreenOfOtherScale;
  MuligheterWindow w(instance, options);
  w.Show();
  driver::Pump(w);
  ShowWindow(w.hwnd(), SW_RESTORE);
  driver::Pump(w);
  if (!t.True(!IsZoomed(w.hwnd()), "restored")) return;
  CheckLaidOutAt(w, other_dpi);

  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(w.hwnd(), GWL_STYLE));
  auto frame_at = [&](int dpi) {
    RECT r{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&r, style, FALSE, 0, dpi);
    return SIZE{r.right - r.left, r.bottom - r.top};
  };
  const SIZE frame = frame_at(other_dpi), system_frame = frame_at(screen_dpi);
  // Else the frame could come from either resolution, and this would show nothing.
  t.True(frame.cx != system_frame.cx || frame.cy != system_frame.cy,
         "the frames at both resolutions differ");
  RECT now;
  GetWindowRect(w.hwnd(), &now);
  t.Equal(static_cast<int>(now.right - now.left),
          MulDiv(layout::kClientWidth, other_dpi, 1440) + frame.cx, "restored width");
  t.Equal(static_cast<int>(now.bottom - now.top),
          MulDiv(layout::kClientHeight, other_dpi, 1440) + frame.cy, "restored height");
}

// A move to a screen of each resolution, as Windows tells it: WM_DPICHANGED with the resolution
// and the window's new rectangle, which the window takes.
void AfterAMoveToAnotherScreen() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  driver::Type(w, w.Text1(0), "1");  // a bold label among the regular ones
  ShowWindow(w.hwnd(), SW_RESTORE);
  driver::Pump(w);
  const int to[] = {120, 192, 96, 144};
  for (int dpi : to) {
    RECT before;
    GetWindowRect(w.hwnd(), &before);
    const RECT suggested{before.left + 10, before.top + 20, before.left + 10 + MulDiv(400, dpi, 96),
                         before.top + 20 + MulDiv(300, dpi, 96)};
    SendMessageW(w.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    driver::Pump(w);
    RECT now;
    GetWindowRect(w.hwnd(), &now);
    t.True(EqualRect(&now, &suggested), "at " + std::to_string(dpi) + ": the suggested rectangle");
    CheckLaidOutAt(w, dpi);
    t.True(driver::IsBold(w.Mulighter(0)), "at " + std::to_string(dpi) + ": still bold");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) screen_dpi = std::atoi(argv[1]);
  t.Case("the manifest asks for each screen's resolution", ManifestAsksForEachScreensResolution);
  t.Case("laid out at the screen's " + std::to_string(screen_dpi) + " dots per inch",
         AtTheScreensResolution);
  other_dpi = screen_dpi == 144 ? 96 : 144;
  t.Case("restored, " + std::to_string(other_dpi) + " dots per inch on a screen of that scale",
         OpenedOnAScreenOfAnotherScale);
  t.Case("laid out anew after a move to a screen of 120, 192, 96 and 144 dots per inch",
         AfterAMoveToAnotherScreen);
  return t.Finish();
}
