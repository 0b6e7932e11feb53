// The Windows window in the system colours of the registry it runs with (a high-contrast or dark
// scheme, which test-colours.sh writes), and in a change of them while it runs, read from its
// pixels: every text, line, shading and swatch readable, and steps and singles told apart.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/colour_measure.h"
#include "tests/scenarios.h"
#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"
#include "window/layout.h"
#include "window/win32/gdi.h"

using namespace sudoku;
using colour_measure::Contrast;
using colour_measure::DeltaE;
using colour_measure::Rgb;
using driver::MuligheterWindow;

namespace {

check::Runner t;
HINSTANCE instance = GetModuleHandleW(nullptr);

Rgb Plain(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The colour under most of a box, and the one that stands out most from it: what is drawn there.
struct Ink {
  Rgb background, ink;
  double contrast = 1;
};
Ink InkIn(const driver::Rendering& r, RECT box) {
  std::map<COLORREF, int> counts;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) ++counts[r.At(x, y)];
  counts.erase(CLR_INVALID);
  if (counts.empty()) return {};
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  Ink out{Plain(most->first), Plain(most->first)};
  for (const auto& [colour, count] : counts) {
    const double c = Contrast(Plain(colour), out.background);
    if (c > out.contrast) out.ink = Plain(colour), out.contrast = c;
  }
  return out;
}
Ink InkOf(HWND control, int inset = 0) {
  const driver::Rendering r(control);
  return InkIn(r, RECT{inset, inset, r.width() - inset, r.height() - inset});
}

struct Figures {
  double text = 99, line = 99, shading = 0, swatch = 99, apart = 999;
  double single = 99;  // a label's single candidate: thin, small and coloured, the hardest text
};

void PlaySixSteps(MuligheterWindow& w) {
  const scenarios::Scenario* scenario = nullptr;
  for (const scenarios::Scenario& s : scenarios::All())
    if (std::string(s.name).starts_with("steps from the sixth")) scenario = &s;
  for (const scenarios::Action& a : scenario->actions)
    if (a.what == scenarios::Do::kType) driver::Type(w, w.Text1(a.cell), a.text);
  for (int step = 0; step < 6; ++step) driver::Click(w, w.Fyll_inn_knappen());
}

Figures Measure(MuligheterWindow& w, const std::string& scheme) {
  Figures f;
  auto text = [&](const Ink& ink, const std::string& what) {
    if (ink.contrast < 4.5) t.Fail(scheme + ": " + what + " at " + std::to_string(ink.contrast));
    f.text = std::min(f.text, ink.contrast);
    return ink;
  };
  const ShownBoard& shown = w.behaviour().shown();
  for (int i = 0; i < kCellCount; ++i) {
    if (!shown.cells[i].text.empty()) text(InkOf(w.Text1(i)), check::Indexed("Text1", i));
    if (!shown.labels[i].caption.empty())
      text(InkOf(w.Mulighter(i)), check::Indexed("Mulighter", i));
  }
  text(InkOf(w.Fyll_inn_knappen(), 4), "Fyll_inn_knappen");
  text(InkOf(w.Puss_ut_knappen(), 4), "Puss_ut_knappen");

  const driver::Rendering surface(w.hwnd());
  auto px = [&](const layout::Rect& r) {
    return RECT{w.scale().X(r.left), w.scale().Y(r.top), w.scale().X(r.left + r.width),
                w.scale().Y(r.top + r.height)};
  };
  // The captions stand partly under their swatches: only the part left of them.
  for (int k = 0; k < kLegendSwatches; ++k) {
    RECT caption = px(layout::LegendCaptionRect(k));
    caption.right = w.scale().X(5040) - 1;
    text(InkIn(surface, caption), check::Indexed("Label1", k));
  }
  text(InkIn(surface, px(layout::kLabel2)), "Label2");

  auto at = [&](int x, int y) {
    return Plain(surface.At(w.scale().X(x * 15), w.scale().Y(y * 15)));
  };
  const Rgb face = at(10, 10);
  const Rgb plain = InkOf(w.Text1(0)).background, shaded = InkOf(w.Text1(3)).background;
  f.shading = Contrast(plain, shaded);
  // The dark square between cells 2 | 3 and between rows 0 | 1; a panel line.
  for (const Rgb gap : {at(123, 70), at(123, 96), at(60, 85), at(140, 85)})
    f.line = std::min({f.line, Contrast(gap, plain), Contrast(gap, shaded)});
  f.line = std::min(f.line, Contrast(at(100, 313), face));

  std::vector<Rgb> digits{InkOf(w.Text1(0)).ink};  // a given
  for (int k = 0; k < kLegendSwatches; ++k) {
    const Rgb swatch = at(336 + 16, layout::kLegend[k].swatch_top / 15 + 8);
    f.swatch = std::min(f.swatch, Contrast(swatch, face));
    for (int i = 0; i < kCellCount; ++i)
      if (shown.cells[i].filled_in_step == k + 1) {
        const Rgb drawn = InkOf(w.Text1(i)).ink;
        t.True(DeltaE(drawn, swatch) <= 3,
               scheme + ": step " + std::to_string(k + 1) + "'s digits show its swatch's colour");
        digits.push_back(drawn);
        break;
      }
  }
  t.Equal(static_cast<int>(digits.size()), 1 + kLegendSwatches, scheme + ": steps on the board");
  for (std::size_t i = 0; i < digits.size(); ++i)
    for (std::size_t j = i + 1; j < digits.size(); ++j)
      f.apart = std::min(f.apart, DeltaE(digits[i], digits[j]));
  Rgb single{-1}, other{-1};
  for (int i = 0; i < kCellCount; ++i)
    if (shown.cells[i].text.empty()) {
      const Ink ink = InkOf(w.Mulighter(i));
      if (shown.labels[i].caption.size() == 1) f.single = std::min(f.single, ink.contrast);
      (shown.labels[i].caption.size() == 1 ? single : other) = ink.ink;
    }
  if (t.True(single.r >= 0 && other.r >= 0, scheme + ": a single and another label"))
    f.apart = std::min(f.apart, DeltaE(single, other));

  std::printf(
      "     %s: worst text %.2f (single %.2f), line %.2f, shading %.2f, worst swatch %.2f, "
      "closest colours %.1f\n",
      scheme.c_str(), f.text, f.single, f.line, f.shading, f.swatch, f.apart);
  t.True(f.line >= 3, scheme + ": lines at 3 : 1");
  t.True(f.shading >= 1.3, scheme + ": shading at 1.3 : 1");
  t.True(f.swatch >= 3, scheme + ": swatches at 3 : 1");
  t.True(f.apart >= colour_measure::kToldApart, scheme + ": steps and singles told apart");
  return f;
}

constexpr int kRoles[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT,
                          COLOR_3DLIGHT};

void ReadableInTheRegistrysColours() {
  MuligheterWindow w(instance, {});
  w.Show();
  PlaySixSteps(w);
  Measure(w, "the registry's colours");
}

// A change of the system colours while the program runs, to a dark scheme and to a white one: the
// window follows, and going back gives back the very same pixels.
void FollowsAChange() {
  MuligheterWindow w(instance, {});
  w.Show();
  PlaySixSteps(w);
  driver::Pump(w);
  const driver::Rendering before(w.Text1(2)), surface_before(w.hwnd());
  COLORREF saved[std::size(kRoles)];
  for (std::size_t i = 0; i < std::size(kRoles); ++i) saved[i] = GetSysColor(kRoles[i]);

  // Breeze Dark's colours, as a user picks them.
  const COLORREF dark[] = {RGB(41, 44, 48), RGB(252, 252, 252), RGB(20, 22, 24), RGB(252, 252, 252),
                           RGB(49, 53, 58)};
  SetSysColors(static_cast<int>(std::size(kRoles)), kRoles, dark);
  driver::Pump(w);
  Measure(w, "changed to dark");
  // White all over, as high-contrast white: the singles' green darkened on white as little as it
  // may, the thinnest ink the window draws.
  const COLORREF white[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
                            RGB(255, 255, 255)};
  SetSysColors(static_cast<int>(std::size(kRoles)), kRoles, white);
  driver::Pump(w);
  Measure(w, "changed to white");

  SetSysColors(static_cast<int>(std::size(kRoles)), kRoles, saved);
  driver::Pump(w);
  const driver::Rendering after(w.Text1(2)), surface_after(w.hwnd());
  bool same = true;
  for (int y = 0; y < surface_after.height(); ++y)
    for (int x = 0; x < surface_after.width(); ++x)
      same = same && surface_after.At(x, y) == surface_before.At(x, y);
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) same = same && after.At(x, y) == before.At(x, y);
  t.True(same, "back in the first colours, the window is painted as before");
}

// A few givens, and Alt+H in Text1(8), whose words name Text1(0), (2), (10) and (32).
void TypeWhyBoard(MuligheterWindow& w) {
  for (const auto& [cell, digit] : {std::pair{10, "1"}, {2, "3"}, {32, "4"}, {0, "6"}})
    driver::Type(w, w.Text1(cell), digit);
  SetFocus(w.Text1(8));
  driver::PressKey(w, 'H', /*alt=*/true);
}

// "Hvorfor?" in the registry's colours: the bubble's words readable, and the outline of the named
// cells, shaded or not, as plain as a line.
void WhyReadable() {
  MuligheterWindow w(instance, {});
  w.Show();
  TypeWhyBoard(w);
  if (!t.True(w.why_bubble() != nullptr, "Alt+H opens the bubble")) return;
  const Ink words = InkOf(w.why_bubble(), w.scale().X(45));  // inside its edge
  std::printf("     the bubble's words %.2f : 1\n", words.contrast);
  t.True(words.contrast >= 4.5, "the bubble's words at 4.5 : 1");
  const driver::Rendering shown = driver::Rendering::OnScreen(w.hwnd());
  for (const int cell : {0, 10}) {  // a plain cell and a shaded one
    const RECT at = driver::PlaceOf(w.Text1(cell));
    const Rgb outline = Plain(shown.At(at.left, (at.top + at.bottom) / 2));
    const Rgb background = Plain(shown.At(at.left + w.scale().X(60), at.top + w.scale().Y(60)));
    const double contrast = Contrast(outline, background);
    std::printf("     %s's outline %.2f : 1\n", check::Indexed("Text1", cell).c_str(), contrast);
    t.True(contrast >= 3, check::Indexed("Text1", cell) + ": its outline at 3 : 1");
  }
}

// Writes what the screen shows of the window's client area, the controls on it included, as a
// 24-bit BMP file: for the pictures in docs/.
bool SavePicture(MuligheterWindow& w, const wchar_t* path) {
  RECT client;
  GetClientRect(w.hwnd(), &client);
  const int width = std::min<LONG>(client.right, 760), height = std::min<LONG>(client.bottom, 520);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const win32::Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const win32::MemoryDc dc;
  const win32::Selection selected(dc.get(), bitmap.get());
  HDC window_dc = GetDC(w.hwnd());
  BitBlt(dc.get(), 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
  ReleaseDC(w.hwnd(), window_dc);
  GdiFlush();
  const DWORD row = (width * 3 + 3) & ~3u, size = row * height;
  const DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  BITMAPFILEHEADER file{0x4D42, headers + size, 0, 0, headers};
  FILE* out = _wfopen(path, L"wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                       std::fwrite(bits, size, 1, out) == 1;
  return std::fclose(out) == 0 && written;
}

}  // namespace

// With a file name: plays the givens and six steps, and writes the picture; with "why" after it,
// the picture of Alt+H's bubble on a few givens instead; else the tests.
int wmain(int argc, wchar_t* argv[]) {
  if (argc == 2 || argc == 3) {
    MuligheterWindow w(instance, {});
    w.Show();
    if (argc == 3 && std::wstring(argv[2]) == L"why") {
      TypeWhyBoard(w);
    } else {
      PlaySixSteps(w);
      SetFocus(w.Fyll_inn_knappen());
    }
    driver::Pump(w);
    Sleep(300);
    driver::Pump(w);
    return SavePicture(w, argv[1]) ? 0 : 1;
  }
  t.Case("readable in the registry's system colours", ReadableInTheRegistrysColours);
  t.Case("follows a change of the system colours", FollowsAChange);
  t.Case("the answer to \"Hvorfor?\" readable", WhyReadable);
  return t.Finish();
}
