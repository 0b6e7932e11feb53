// The window's surface drawn with GDI, and its controls' colours, from the board as shown.
#include "window/win32/painter.h"

#include <algorithm>
#include <array>
#include <string>

#include "window/layout.h"
#include "window/win32/resource_ids.h"
#include "window/win32/text_conversion.h"

namespace sudoku::win32 {

namespace {

constexpr COLORREF kPaperWhite = RGB(255, 255, 255);  // the picture's transparent colour

// The mark's width, and the bubble's margin inside its edge, in twips: two and four pixels at
// 96 dots per inch.
constexpr int kMarkTwips = 30;
constexpr int kWhyMarginTwips = 60;
// Text from the top left, broken between words, an "&" shown as it is.
constexpr UINT kWrappedText = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX;

COLORREF ToColorref(Colour colour) { return static_cast<COLORREF>(colour.value); }

// A filled rectangle with a one-pixel outline, as the shapes of the surface are drawn.
void FilledRectangle(HDC dc, const RECT& at, COLORREF fill, HBRUSH outline) {
  const Brush brush(CreateSolidBrush(fill));
  FillRect(dc, &at, brush.get());
  FrameRect(dc, &at, outline);
}

void DrawLabel(HDC dc, const Font& font, const char* text, RECT at) {
  const Selection selected(dc, font.get());
  const std::wstring caption = Utf16(text);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &at, kWrappedText);
}

// An outline `width` by `height` pixels thick, just inside `at`.
// on: the left, top, right and bottom side.
void ThickFrame(HDC dc, const RECT& at, int width, int height, HBRUSH brush,
                std::array<bool, 4> on = {true, true, true, true}) {
  const RECT sides[] = {{at.left, at.top, at.left + width, at.bottom},
                        {at.left, at.top, at.right, at.top + height},
                        {at.right - width, at.top, at.right, at.bottom},
                        {at.left, at.bottom - height, at.right, at.bottom}};
  for (int i = 0; i < 4; ++i)
    if (on[i]) FillRect(dc, &sides[i], brush);
}

}  // namespace

Painter::Painter(HINSTANCE instance, const Scale& scale, SystemColours system_colours)
    : scale_(scale),
      system_colours_(system_colours),
      legend_font_(MakeFont(layout::kLegendFont, scale)),
      title_font_(MakeFont(layout::kTitleFont, scale)),
      why_font_(MakeFont(layout::kDialogFont, scale)),
      picture_(static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(SUDOKU_IDB_PICTURE),
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
  MakeBrushes();
}

void Painter::Rescale(const Scale& scale) {
  scale_ = scale;
  legend_font_ = MakeFont(layout::kLegendFont, scale);
  title_font_ = MakeFont(layout::kTitleFont, scale);
  why_font_ = MakeFont(layout::kDialogFont, scale);
}

void Painter::MakeBrushes() {
  auto role = [&](int index) { return Colour{static_cast<std::uint32_t>(system_colours_(index))}; };
  HIGHCONTRASTW high_contrast{};
  high_contrast.cbSize = sizeof high_contrast;
  const bool high =
      SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof high_contrast, &high_contrast, 0) &&
      (high_contrast.dwFlags & HCF_HIGHCONTRASTON);
  // Boxes 2, 3 and 6 are shaded in the three-dimensional light colour, system colour 22.
  drawn_ =
      ColoursToDraw({role(COLOR_BTNFACE), role(COLOR_BTNTEXT), role(COLOR_WINDOW),
                     role(COLOR_WINDOWTEXT), role(COLOR_3DLIGHT), role(COLOR_WINDOWTEXT), high});
  window_brush_ = Brush(CreateSolidBrush(ToColorref(drawn_.window)));
  light_brush_ = Brush(CreateSolidBrush(ToColorref(drawn_.shaded)));
  face_brush_ = Brush(CreateSolidBrush(ToColorref(drawn_.button_face)));
}

HBRUSH Painter::CellColours(HDC dc, int cell, const ShownBoard& shown) const {
  const std::optional<Colour>& colour = shown.cells.at(cell).colour;
  SetTextColor(dc, ToColorref(colour ? drawn_.Of(*colour) : drawn_.window_text));
  const bool shaded = layout::IsShaded(cell);
  SetBkColor(dc, ToColorref(shaded ? drawn_.shaded : drawn_.window));
  return shaded ? light_brush_.get() : window_brush_.get();
}

HBRUSH Painter::LabelColours(HDC dc, int label, const ShownBoard& shown) const {
  const std::optional<Colour>& colour = shown.labels.at(label).colour;
  SetTextColor(dc, ToColorref(colour ? drawn_.Of(*colour) : drawn_.button_text));
  SetBkColor(dc, ToColorref(drawn_.button_face));
  return face_brush_.get();
}

void Painter::PaintSurface(HDC dc, const RECT& client, const ShownBoard& shown) const {
  // In stacking order: the window's background, Shape1, the fourteen lines, the legend's
  // captions and swatches, the title and the picture.
  const SavedDcState saved(dc);
  FillRect(dc, &client, face_brush_.get());

  const Brush outline(CreateSolidBrush(ToColorref(drawn_.line)));
  FilledRectangle(dc, scale_.Pixels(layout::kShape1), ToColorref(drawn_.square), outline.get());
  for (const layout::NamedLine& line : layout::kLines) {
    const RECT at = scale_.Pixels(line.at);
    FillRect(dc, &at, outline.get());
  }

  SetBkMode(dc, TRANSPARENT);  // Label1 and Label2 are see-through
  SetTextColor(dc, ToColorref(drawn_.button_text));
  for (int k = 0; k < kLegendSwatches; ++k)
    DrawLabel(dc, legend_font_, layout::kLegend[k].caption,
              scale_.Pixels(layout::LegendCaptionRect(k)));
  for (int k = 0; k < kLegendSwatches; ++k)
    FilledRectangle(dc, scale_.Pixels(layout::SwatchRect(k)),
                    ToColorref(drawn_.Of(shown.swatches[k].value_or(kBlack))), outline.get());
  DrawLabel(dc, title_font_, layout::kTitle, scale_.Pixels(layout::kLabel2));

  // The picture at its natural size, unscaled, with its white left out.
  BITMAP bitmap;
  if (picture_ && GetObjectW(picture_.get(), sizeof bitmap, &bitmap)) {
    const RECT at = scale_.Pixels(layout::kImage1);
    const int width = std::min<int>(bitmap.bmWidth, at.right - at.left);
    const int height = std::min<int>(bitmap.bmHeight, at.bottom - at.top);
    const MemoryDc source(dc);
    const Selection selected(source.get(), picture_.get());
    TransparentBlt(dc, at.left, at.top, width, height, source.get(), 0, 0, width, height,
                   kPaperWhite);
  }
}

void Painter::PaintMark(HDC dc, const RECT& cell, bool left, bool top, bool right,
                        bool bottom) const {
  const Brush mark(CreateSolidBrush(ToColorref(drawn_.mark)));
  ThickFrame(dc, cell, scale_.X(kMarkTwips), scale_.Y(kMarkTwips), mark.get(),
             {left, top, right, bottom});
}

// In the cells' colours, so that its words read as a cell's text does, edged like the cells it
// names.
void Painter::PaintWhyBubble(HDC dc, const RECT& bubble, std::wstring_view words) const {
  const SavedDcState saved(dc);
  FillRect(dc, &bubble, window_brush_.get());
  PaintMark(dc, bubble);
  RECT text = bubble;
  InflateRect(&text, -scale_.X(kMarkTwips + kWhyMarginTwips),
              -scale_.Y(kMarkTwips + kWhyMarginTwips));
  const Selection selected(dc, why_font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorref(drawn_.window_text));
  DrawTextW(dc, words.data(), static_cast<int>(words.size()), &text, kWrappedText);
}

SIZE Painter::WhyBubbleSize(std::wstring_view words, int width) const {
  const int edge_x = scale_.X(kMarkTwips + kWhyMarginTwips);
  const int edge_y = scale_.Y(kMarkTwips + kWhyMarginTwips);
  RECT text{0, 0, width - 2 * edge_x, 0};
  const MemoryDc dc;
  const Selection selected(dc.get(), why_font_.get());
  DrawTextW(dc.get(), words.data(), static_cast<int>(words.size()), &text,
            kWrappedText | DT_CALCRECT);
  return SIZE{width, text.bottom + 2 * edge_y};
}

}  // namespace sudoku::win32
