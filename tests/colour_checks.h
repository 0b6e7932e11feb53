// The figures of a colour scheme that the Qt tests check: contrast of texts, lines, shading and
// swatches, and how far apart the colours that tell steps and singles are.
#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/colour_measure.h"
#include "window/colour_scheme.h"

namespace colour_checks {

using colour_measure::kToldApart;

inline colour_measure::Rgb Plain(const QColor& c) { return {c.red(), c.green(), c.blue()}; }
inline double Contrast(const QColor& a, const QColor& b) {
  return colour_measure::Contrast(Plain(a), Plain(b));
}
inline double DeltaE(const QColor& a, const QColor& b) {
  return colour_measure::DeltaE(Plain(a), Plain(b));
}

inline QColor Q(sudoku::Colour c) { return QColor(c.Red(), c.Green(), c.Blue()); }
inline double Contrast(sudoku::Colour a, sudoku::Colour b) { return Contrast(Q(a), Q(b)); }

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
  double single = 99;  // a label's single candidate: thin, small and coloured, the hardest text
  void Text(double r) { worst_text = std::min(worst_text, r); }
  void Line(double r) { worst_line = std::min(worst_line, r); }
  QString Describe() const {
    return QStringLiteral(
               "worst text %1 (single %6), line %2, shading %3, swatch %4, closest colours %5")
        .arg(worst_text, 0, 'f', 2)
        .arg(worst_line, 0, 'f', 2)
        .arg(shading, 0, 'f', 2)
        .arg(worst_swatch, 0, 'f', 2)
        .arg(closest_steps, 0, 'f', 1)
        .arg(single, 0, 'f', 2);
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
  f.single = Contrast(d.single, d.button_face);
  f.Text(f.single);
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
  for (const sudoku::Colour under : {d.window, d.shaded, d.button_face})
    f.Line(Contrast(d.mark, under));
  f.shading = Contrast(d.shaded, d.window);
  f.closest_steps = std::min(Closest(digits), DeltaE(Q(d.single), Q(d.button_text)));
  return f;
}

}  // namespace colour_checks
