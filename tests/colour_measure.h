// Measures colours as a person sees them, apart from the program's own sums: contrast as WCAG 2.2
// defines it, and the CIELAB difference (ΔE 1976) that tells two colours apart.
#pragma once

#include <algorithm>
#include <cmath>

namespace colour_measure {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Two colours closer than this are easily taken for each other; five times the smallest
// difference an eye notices side by side.
inline constexpr double kToldApart = 10;

inline double Linear(int v) {
  const double s = v / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline double Luminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

inline double Contrast(Rgb a, Rgb b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// D65 white.
inline double DeltaE(Rgb a, Rgb b) {
  auto lab = [](Rgb c, double out[3]) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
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

}  // namespace colour_measure
