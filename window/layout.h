// The window's layout as plain data: every control's place and size in twips, its texts and fonts.
#pragma once

#include <array>

namespace sudoku::layout {

// Twips are 1/1440 inch; at 96 dots per inch 15 make a pixel, and every value here is a
// multiple of 15.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

struct Rect {
  int left, top, width, height;  // twips, from the client area's top-left corner
  bool operator==(const Rect&) const = default;
};
struct Segment {
  int x1, y1, x2, y2;  // twips; both end points belong to the line
};
struct Font {
  const char* face;  // nullptr: the toolkit's default dialog font
  int pixels;        // character height at 96 dots per inch
};

inline constexpr char kWindowName[] = "Muligheter";
inline constexpr int kClientWidth = 10080;  // restored client area: 672 x 545 pixels
inline constexpr int kClientHeight = 8175;

// Cell grid: Text1(i), i = 6 * row + column, on the dark square Shape1.
inline constexpr std::array<int, 6> kCellLeft = {690, 1080, 1470, 1860, 2250, 2640};
inline constexpr std::array<int, 6> kCellTop = {900, 1290, 1680, 2070, 2460, 2850};
inline constexpr int kCellSize = 375;
inline constexpr char kCellDesignText[] = "D";
inline constexpr Font kCellFont = {"Arial", 21};
inline constexpr Rect kShape1 = {660, 870, 2385, 2385};
inline constexpr int kShape1Grey = 64;  // (64, 64, 64)

// Candidate panel: Mulighter(i). The first three labels of row 3 stand 15 higher than the
// last three, so each row has a top for columns 0-2 and one for columns 3-5.
inline constexpr std::array<int, 6> kLabelLeft = {720, 1410, 2070, 2730, 3390, 4080};
inline constexpr std::array<std::array<int, 2>, 6> kLabelTop = {{
    {4380, 4380},
    {4905, 4905},
    {5430, 5430},
    {5940, 5955},
    {6465, 6465},
    {6990, 6990},
}};
inline constexpr int kLabelWidth = 615;
inline constexpr int kLabelHeight = 285;
inline constexpr char kLabelDesignCaption[] = "123456";
// The labels take the default dialog font, the classic 8-point MS Sans Serif: six digits fit
// in a label, bold or not.
inline constexpr Font kDialogFont = {"MS Sans Serif", 11};

struct NamedLine {
  const char* name;
  Segment at;
};
// Line1 reaches 30 past the panel's right edge.
inline constexpr std::array<NamedLine, 14> kLines = {{
    {"Line6", {660, 4170, 4740, 4170}},
    {"Line2", {660, 4695, 4740, 4695}},
    {"Line5", {660, 5205, 4740, 5205}},
    {"Line7", {660, 5730, 4740, 5730}},
    {"Line1", {660, 6255, 4770, 6255}},
    {"Line4", {660, 6765, 4740, 6765}},
    {"Line3", {660, 7290, 4740, 7290}},
    {"Line8", {660, 4170, 660, 7290}},
    {"Line9", {1380, 4170, 1380, 7290}},
    {"Line10", {2040, 4170, 2040, 7290}},
    {"Line11", {2700, 4170, 2700, 7290}},
    {"Line12", {3360, 4170, 3360, 7290}},
    {"Line13", {4050, 4170, 4050, 7290}},
    {"Line14", {4740, 4170, 4740, 7290}},
}};

// Legend: swatch Fargekode(k) for fill-in step k + 1, captioned by Label1(k) to its left.
// Label1(3) stands 420 below Label1(2), the others 405 apart.
struct LegendRow {
  int swatch_top, caption_top;
  const char* caption;
};
inline constexpr std::array<LegendRow, 6> kLegend = {{
    {915, 870, "1. Innfylling"},
    {1320, 1275, "2. Innfylling"},
    {1725, 1680, "3. Innfylling"},
    {2130, 2100, "4. Innfylling"},
    {2535, 2505, "5. Innfylling"},
    {2940, 2910, "6. Innfylling"},
}};
inline constexpr int kSwatchLeft = 5040, kSwatchWidth = 495, kSwatchHeight = 255;
inline constexpr int kLegendCaptionLeft = 3660, kLegendCaptionWidth = 1395,
                     kLegendCaptionHeight = 315;
inline constexpr Font kLegendFont = {"Times New Roman", 17};

// Buttons: "Puss ut" is 405 high, not 435.
struct Button {
  const char* name;
  const char* caption;
  Rect at;
};
inline constexpr Button kFyllInnKnappen = {
    "Fyll_inn_knappen", "Fyll inn sikre", {660, 3540, 1905, 435}};
inline constexpr Button kPussUtKnappen = {"Puss_ut_knappen", "Puss ut", {2850, 3540, 1905, 405}};
inline constexpr Font kButtonFont = {"MS Sans Serif", 16};

// Title and picture.
inline constexpr Rect kLabel2 = {690, 240, 5265, 495};
inline constexpr char kTitle[] = "Et program til hjelp i Sudoku";
inline constexpr Font kTitleFont = {"Arial", 25};
inline constexpr Rect kImage1 = {5730, 300, 5535, 7245};  // the picture at its natural size

// Cells shaded with the three-dimensional light colour: boxes 2, 3 and 6.
inline constexpr std::array<int, 3> kShadedBoxes = {2, 3, 6};

// Where each control of an array lies, from the tables above.
Rect CellRect(int cell);             // Text1(cell), cell 0..35
Rect LabelRect(int label);           // Mulighter(label), label 0..35
Rect SwatchRect(int k);              // Fargekode(k), k 0..5
Rect LegendCaptionRect(int k);       // Label1(k), k 0..5
Rect LineRect(const Segment& line);  // the rectangle a one-pixel line covers
bool IsShaded(int cell);             // in one of kShadedBoxes

}  // namespace sudoku::layout
