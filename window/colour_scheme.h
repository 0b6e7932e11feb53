// The colours the window draws with, decided from the system's colours by role and the window's
// own fixed colours, so that every scheme, light, dark or high contrast, stays readable.
#pragma once

#include <array>

#include "window/colour.h"
#include "window/step_colours.h"

namespace sudoku {

// Texts need 4.5 : 1 against what they stand on, lines and swatches 3 : 1, and shaded boxes
// must be told from plain ones. The margins above the bare limits survive rounding to 8 bits.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;
inline constexpr double kShadingContrast = 1.3;

// The outline of a cell that "Hvorfor?" names, and the edge of its bubble: an orange that no step
// colour is near, 4.5 : 1 on white cells and 3.5 : 1 on shaded ones.
inline constexpr Colour kWhyMark = Colour::Rgb(200, 80, 0);

// The system's colours by role, as each front-end reads them from its platform.
struct RoleColours {
  Colour button_face;  // the window's and the labels' background
  Colour button_text;  // labels, title, legend captions, buttons
  Colour window;       // the cells' background
  Colour window_text;  // the cells' text
  Colour light_3d;     // the shaded boxes' background
  Colour line;         // ruling lines and outlines: the window-text colour as the toolkit draws it
  bool high_contrast = false;  // the platform says that the user asked for high contrast
  friend bool operator==(const RoleColours&, const RoleColours&) = default;
};

struct DrawnColours {
  bool as_designed = false;  // a light scheme: every colour below is the system's or the fixed one
  Colour button_face, button_text, window, window_text, shaded, line;
  Colour square;  // the dark square, and with it the lines between cells
  Colour single;  // a label with one candidate
  Colour filled;  // a filled cell's bold label
  std::array<Colour, kLegendSwatches> steps;  // the digits of steps 1..6, and their swatches
  Colour mark;                                // kWhyMark as drawn

  // The colour drawn for one of the window's fixed colours: a step colour, the singles' green or
  // the filled labels' black. Any other colour is drawn as it is.
  Colour Of(Colour fixed) const;
};

// How a front-end's text smoothing draws a candidate label's single: a thin, small digit, which
// the smoothing draws lighter at its edges than the colour asked for.
enum class ThinDigits {
  kNearlyFullColour,  // some pixel of each stroke close to the colour: Qt's and Windows' drawing
  kLighter,           // no pixel as dark as the colour: Chromium's and Firefox's, for the page
};

DrawnColours ColoursToDraw(const RoleColours& system,
                           ThinDigits thin_digits = ThinDigits::kNearlyFullColour);

// WCAG 2.2 relative luminance and contrast ratio.
double RelativeLuminance(Colour colour);
double ContrastRatio(Colour a, Colour b);

}  // namespace sudoku
