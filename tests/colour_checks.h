// Measures colours as WCAG 2.2 and CIELAB do, apart from the program's own sums, for the tests
// that check the window stays readable in every colour scheme.
#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "window/colour_scheme.h"

namespace colour_checks {

// Two colours closer than this in CIELAB (ΔE 1976) are easily taken for each other; five times
// the smallest difference an eye notices side by side.
inline constexpr double kToldApart = 10;

inline double Luminance(const QColor& c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

inline QColor Q(sudoku::Colour c) { return QColor(c.Red(), c.Green(), c.Blue()); }
inline double Contrast(sudoku::Colour a, sudoku::Colour b) { return Contrast(Q(a), Q(b)); }

// CIE 1976 colour difference, D65 white.
inline double DeltaE(const QColor& a, const QColor& b) {
  auto lab = [](const QColor& c, double out[3]) {
    auto linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.red()), g = linear(c.green()), b = linear(c.blue());
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
                           0.2126 * r + 0.7152 * g + 0.0722 * b,
                           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i)
      f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116;
    out[0] = 116 * f[1] - 16, out[1] = 500 * (f[0] - f[1]), out[2] = 200 * (f[1] - f[2]);
  };
  double p[3], q[3];
  lab(a, p), lab(b, q);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Same hue, within a few degrees, for a colour with any hue to keep.
inline bool SameHue(sudoku::Colour drawn, sudoku::Colour fixed) {
  const QColor a = Q(drawn), b = Q(fixed);
  if (b.hslSaturation() < 10) return true;
  const int d = std::abs(a.hslHue() - b.hslHue());
  return a.hslHue() >= 0 && std::min(d, 360 - d) <= 8;
}

// The figures a person sees: the worst text, line, shading and swatch, and how close the two
// nearest of the digits' colours (givens' and steps') come.
struct Figures {
  double worst_text = 99, worst_line = 99, shading = 99, worst_swatch = 99, closest_steps = 999;
  void Text(double r) { worst_text = std::min(worst_text, r); }
  void Line(double r) { worst_line = std::min(worst_line, r); }
  QString Describe() const {
    return QStringLiteral("worst text %1, line %2, shading %3, swatch %4, closest colours %5")
        .arg(worst_text, 0, 'f', 2)
        .arg(worst_line, 0, 'f', 2)
        .arg(shading, 0, 'f', 2)
        .arg(worst_swatch, 0, 'f', 2)
        .arg(closest_steps, 0, 'f', 1);
  }
};

// The closest pair among colours that must be told apart.
inline double Closest(const std::vector<QColor>& colours) {
  double closest = 999;
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (std::size_t j = i + 1; j < colours.size(); ++j)
      closest = std::min(closest, DeltaE(colours[i], colours[j]));
  return closest;
}

inline Figures Measure(const sudoku::DrawnColours& d) {
  Figures f;
  f.Text(Contrast(d.button_text, d.button_face));
  f.Text(Contrast(d.single, d.button_face));
  f.Text(Contrast(d.Of(sudoku::kBlack), d.button_face));
  std::vector<QColor> digits{Q(d.window_text)};
  for (const sudoku::Colour step : d.steps) {
    f.Text(Contrast(step, d.window));
    f.Text(Contrast(step, d.shaded));
    f.worst_swatch = std::min(f.worst_swatch, Contrast(step, d.button_face));
    digits.push_back(Q(step));
  }
  f.Text(Contrast(d.window_text, d.window));
  f.Text(Contrast(d.window_text, d.shaded));
  f.Line(Contrast(d.square, d.window));
  f.Line(Contrast(d.square, d.shaded));
  f.Line(Contrast(d.line, d.button_face));
  f.shading = Contrast(d.shaded, d.window);
  f.closest_steps = std::min(Closest(digits), DeltaE(Q(d.single), Q(d.button_text)));
  return f;
}

}  // namespace colour_checks
