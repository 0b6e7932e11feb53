// Decides the colours drawn from the system's colours and the fixed ones; contrast as WCAG 2.2
// measures it.
#include "window/colour_scheme.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "window/layout.h"

namespace sudoku {
namespace {

// The dark square behind the cells, which shows as the lines between them.
constexpr Colour kShape1Colour =
    Colour::Rgb(layout::kShape1Grey, layout::kShape1Grey, layout::kShape1Grey);

// Aims a little above each limit, so that a colour rounded or blended at an edge still meets it.
constexpr double kTextAim = 4.6;
// A candidate label's single, a thin, small digit, loses some of its colour to smoothing at the
// edges. On white, at its darkest pixel, Qt draws a green of 4.64 : 1 at 4.52 : 1, and Windows
// (under Wine) at 4.64 : 1: the ordinary aim serves them. The browsers draw that green at 4.18 : 1
// (Chromium) and 4.04 : 1 (Firefox), and one of 5.25 : 1 at 4.47 : 1 (Firefox), so the page aims
// higher; where the background leaves no room for that (a mid grey), the lower aim keeps the
// colour's hue.
constexpr double kLighterThinDigitsAim = 5.6;
constexpr double kLighterThinDigitsAimAtLeast = 5.2;
constexpr double kLineAim = 3.1;
constexpr double kShadingAim = 1.35;
// A system shading further than this from the cells leaves too little room for coloured digits.
constexpr double kShadingAtMost = 1.6;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
  double h = 0, s = 0, l = 0;  // hue in turns, 0..1
};

Hsl ToHsl(Colour colour) {
  const double r = colour.Red() / 255.0, g = colour.Green() / 255.0, b = colour.Blue() / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  Hsl out;
  out.l = (high + low) / 2;
  const double d = high - low;
  if (d == 0) return out;
  out.s = d / (1 - std::abs(2 * out.l - 1));
  double h = high == r ? (g - b) / d : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
  out.h = std::fmod(h / 6 + 1, 1.0);
  return out;
}

Colour FromHsl(Hsl hsl) {
  const double c = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
  const double h6 = hsl.h * 6;
  const double x = c * (1 - std::abs(std::fmod(h6, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h6) % 6) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  const double m = hsl.l - c / 2;
  auto byte = [&](double v) {
    return static_cast<int>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255));
  };
  return Colour::Rgb(byte(r), byte(g), byte(b));
}

struct Against {
  Colour background;
  double ratio;
};

// How far `colour` falls short of the worst of its requirements: 1 or more meets them all.
double Worst(Colour colour, std::initializer_list<Against> needs) {
  double worst = 1e9;
  for (const Against& need : needs)
    worst = std::min(worst, ContrastRatio(colour, need.background) / need.ratio);
  return worst;
}

// Keeps the hue and saturation and changes only the lightness, as little as meets every need;
// where no lightness does, takes the one that comes closest.
Colour Reach(Colour colour, std::initializer_list<Against> needs) {
  if (Worst(colour, needs) >= 1) return colour;
  const Hsl start = ToHsl(colour);
  constexpr int kSteps = 1024;
  Colour best = colour, closest = colour;
  double best_distance = 2, closest_worst = 0;
  for (int i = 0; i <= kSteps; ++i) {
    Hsl tried = start;
    tried.l = static_cast<double>(i) / kSteps;
    const Colour candidate = FromHsl(tried);
    const double worst = Worst(candidate, needs);
    const double distance = std::abs(tried.l - start.l);
    if (worst >= 1 && distance < best_distance) best = candidate, best_distance = distance;
    if (worst > closest_worst) closest = candidate, closest_worst = worst;
  }
  return best_distance <= 1 ? best : closest;
}

// The light scheme the window was laid out for: light backgrounds, dark texts, visible shading.
bool AsDesigned(const RoleColours& system) {
  auto light = [](Colour c) { return RelativeLuminance(c) > 0.5; };
  auto dark = [](Colour c) { return RelativeLuminance(c) < 0.2; };
  return !system.high_contrast && light(system.button_face) && light(system.window) &&
         dark(system.button_text) && dark(system.window_text) &&
         ContrastRatio(system.light_3d, system.window) >= 1.1;
}

}  // namespace

double RelativeLuminance(Colour colour) {
  return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) +
         0.0722 * Linear(colour.Blue());
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour DrawnColours::Of(Colour fixed) const {
  if (fixed == kSingleCandidateGreen) return single;
  if (fixed == kBlack) return filled;
  for (int k = 0; k < kLegendSwatches; ++k)
    if (fixed == kLegendColours[k]) return steps[k];
  return fixed;
}

DrawnColours ColoursToDraw(const RoleColours& system, ThinDigits thin_digits) {
  DrawnColours out;
  out.button_face = system.button_face;
  out.window = system.window;
  if (AsDesigned(system)) {
    out.as_designed = true;
    out.button_text = system.button_text;
    out.window_text = system.window_text;
    out.shaded = system.light_3d;
    out.line = system.line;
    out.square = kShape1Colour;
    out.single = kSingleCandidateGreen;
    out.filled = kBlack;
    out.steps = kLegendColours;
    out.mark = kWhyMark;
    return out;
  }
  const Colour face = system.button_face, cells = system.window;
  out.button_text = Reach(system.button_text, {{face, kTextAim}});
  const Colour text = Reach(system.window_text, {{cells, kTextAim}});
  // The system's shading where it is visible and leaves room; else the nearest visible one.
  const double shading = ContrastRatio(system.light_3d, cells);
  out.shaded = shading >= kShadingAim && shading <= kShadingAtMost &&
                       ContrastRatio(system.light_3d, text) >= kTextAim
                   ? system.light_3d
                   : Reach(cells, {{cells, kShadingAim}, {text, kTextAim}});
  out.window_text = Reach(text, {{cells, kTextAim}, {out.shaded, kTextAim}});
  out.line = Reach(system.line, {{face, kLineAim}});
  out.square = Reach(kShape1Colour, {{cells, kLineAim}, {out.shaded, kLineAim}});
  if (thin_digits == ThinDigits::kLighter) {
    out.single = Reach(kSingleCandidateGreen, {{face, kLighterThinDigitsAim}});
    if (Worst(out.single, {{face, kLighterThinDigitsAim}}) < 1)
      out.single = Reach(kSingleCandidateGreen, {{face, kLighterThinDigitsAimAtLeast}});
  } else {
    out.single = Reach(kSingleCandidateGreen, {{face, kTextAim}});
  }
  out.filled = out.button_text;
  for (int k = 0; k < kLegendSwatches; ++k)
    out.steps[k] =
        Reach(kLegendColours[k], {{cells, kTextAim}, {out.shaded, kTextAim}, {face, kLineAim}});
  out.mark = Reach(kWhyMark, {{cells, kLineAim}, {out.shaded, kLineAim}, {face, kLineAim}});
  return out;
}

}  // namespace sudoku
