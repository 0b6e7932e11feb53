// The Qt window in dark and high-contrast palettes, read from its pixels as a user sees them.
#include <QTest>

#include "tests/colour_checks.h"
#include "tests/scenarios.h"
#include "tests/window_fixture.h"
#include "window/layout.h"
#include "window/qt/question_bubble.h"

namespace {

// The palettes as platform themes hand them to Qt: KDE's Breeze Dark from kdeglobals, and
// high-contrast schemes. Qt derives the 3-D roles from the button colour.
QPalette BreezeDark() {
  QPalette p(QColor(41, 44, 48), QColor(32, 35, 38));
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, QColor(252, 252, 252));
  p.setColor(QPalette::Base, QColor(20, 22, 24));
  return p;
}

// Texts of one colour on another, the 3-D light white. On white the shading is lost on the cells,
// as in Windows' high-contrast white, and the singles' green is darkened as little as it may: the
// thinnest ink the window draws.
QPalette HighContrast(Qt::GlobalColor background, Qt::GlobalColor text) {
  QPalette p(background, background);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, text);
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::Midlight, Qt::white);
  return p;
}
QPalette HighContrastBlack() { return HighContrast(Qt::black, Qt::white); }

// The colour under most of `area`, and the one that stands out most from it: what is drawn there.
struct Ink {
  QColor background, ink;
  double contrast = 1;
};
Ink InkIn(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(most)) most = it.key();
  Ink out{QColor(most), QColor(most)};
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double c = colour_checks::Contrast(QColor(it.key()), out.background);
    if (c > out.contrast) out.ink = QColor(it.key()), out.contrast = c;
  }
  return out;
}

QRect Inside(const QWidget* widget, int margin) {
  return widget->geometry().adjusted(margin, margin, -margin, -margin);
}

// Givens, then six fill steps: every step colour on the board, and the next sure cell green.
void PlaySixSteps(MuligheterWindow& window) {
  for (const auto& action : sudoku::scenarios::LongCascadeGivens())
    fixture::Type(window.Text1(action.cell), QString::fromUtf8(action.text));
  for (int step = 0; step < 6; ++step) QCOMPARE(fixture::ClickFill(window).count, 0);
}

struct Seen {
  colour_checks::Figures figures;
  QString failures;
};

// Measures everything a user reads on the window's pixels.
Seen Measure(MuligheterWindow& window) {
  const QImage image = window.grab().toImage();
  Seen seen;
  colour_checks::Figures& f = seen.figures;
  auto text = [&](const QWidget* widget, int margin) {
    const Ink ink = InkIn(image, Inside(widget, margin));
    if (ink.contrast < 4.5)
      seen.failures += QStringLiteral("%1 %2; ").arg(widget->objectName()).arg(ink.contrast);
    f.Text(ink.contrast);
    return ink;
  };
  for (int i = 0; i < sudoku::kCellCount; ++i) {
    if (!window.Text1(i)->text().isEmpty()) text(window.Text1(i), 0);
    if (!window.Mulighter(i)->text().isEmpty()) text(window.Mulighter(i), 0);
  }
  for (const char* name :
       {"Label2", "Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4", "Label1_5"})
    text(window.findChild<QWidget*>(name), 0);
  text(window.Fyll_inn_knappen(), 4);
  text(window.Puss_ut_knappen(), 4);

  const QColor face = image.pixelColor(600, 530);
  const QColor plain = InkIn(image, window.Text1(0)->geometry()).background;
  const QColor shaded = InkIn(image, window.Text1(3)->geometry()).background;
  f.shading = colour_checks::Contrast(plain, shaded);
  // The dark square between cells 2 | 3 and 8 | 9 (a plain box beside a shaded one), and the
  // panel's ruling.
  for (const QPoint at : {QPoint(123, 70), QPoint(123, 96), QPoint(60, 85), QPoint(140, 85)}) {
    f.Line(colour_checks::Contrast(image.pixelColor(at), plain));
    f.Line(colour_checks::Contrast(image.pixelColor(at), shaded));
  }
  f.Line(colour_checks::Contrast(image.pixelColor(100, 313), face));

  // The digits of each step as drawn, beside their swatches; the givens' digits; the singles.
  std::vector<QColor> digits{text(window.Text1(0), 0).ink};
  for (int k = 0; k < sudoku::kLegendSwatches; ++k) {
    const QColor swatch = image.pixelColor(window.Fargekode(k)->geometry().center());
    f.worst_swatch = std::min(f.worst_swatch, colour_checks::Contrast(swatch, face));
    for (int i = 0; i < sudoku::kCellCount; ++i)
      if (window.behaviour().shown().cells[i].filled_in_step == k + 1) {
        const QColor drawn = text(window.Text1(i), 0).ink;
        if (colour_checks::DeltaE(drawn, swatch) > 3)
          seen.failures += QStringLiteral("step %1 is %2, its swatch %3; ")
                               .arg(k + 1)
                               .arg(drawn.name(), swatch.name());
        digits.push_back(drawn);
        break;
      }
  }
  f.closest_steps = colour_checks::Closest(digits);
  QColor single, other;
  for (int i = 0; i < sudoku::kCellCount; ++i) {
    const auto& label = window.behaviour().shown().labels[i];
    if (!window.Text1(i)->text().isEmpty()) continue;
    const Ink ink = text(window.Mulighter(i), 0);
    if (label.caption.size() == 1) f.single = std::min(f.single, ink.contrast);
    (label.caption.size() == 1 ? single : other) = ink.ink;
  }
  if (!single.isValid() || !other.isValid())
    seen.failures += "no single and other label; ";
  else
    f.closest_steps = std::min(f.closest_steps, colour_checks::DeltaE(single, other));
  return seen;
}

void VerifyReadable(const Seen& seen) {
  qInfo().noquote() << seen.figures.Describe();
  QVERIFY2(seen.failures.isEmpty(), qPrintable(seen.failures));
  QVERIFY2(seen.figures.worst_text >= 4.5, qPrintable(seen.figures.Describe()));
  QVERIFY2(seen.figures.worst_line >= 3.0, qPrintable(seen.figures.Describe()));
  QVERIFY2(seen.figures.shading >= 1.3, qPrintable(seen.figures.Describe()));
  QVERIFY2(seen.figures.worst_swatch >= 3.0, qPrintable(seen.figures.Describe()));
  QVERIFY2(seen.figures.closest_steps >= colour_checks::kToldApart,
           qPrintable(seen.figures.Describe()));
}

}  // namespace

class WindowColours : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setPalette(light_); }
  void cleanup() { QApplication::setPalette(light_); }

  void ReadableInEveryScheme_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("KDE Breeze Dark") << BreezeDark();
    QTest::newRow("high contrast, black") << HighContrastBlack();
    QTest::newRow("high contrast, white") << HighContrast(Qt::white, Qt::black);
  }
  void ReadableInEveryScheme() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PlaySixSteps(window);
    VerifyReadable(Measure(window));
  }

  // A change of scheme while the program runs: the colours follow, the board keeps every text and
  // colour, and coming back to the light scheme gives back the very same pixels.
  void FollowsAChangeOfScheme() {
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PlaySixSteps(window);
    const QImage light = window.grab().toImage();

    QApplication::setPalette(BreezeDark());
    VerifyReadable(Measure(window));
    QApplication::setPalette(HighContrastBlack());
    VerifyReadable(Measure(window));

    QApplication::setPalette(light_);
    QCOMPARE(window.grab().toImage(), light);
  }

  // "Hvorfor?" open: the outlines stand out from plain and shaded cells, the bubble's edge from
  // the window's face, and its words are readable on it.
  void WhyReadableInEveryScheme_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << light_;
    QTest::newRow("KDE Breeze Dark") << BreezeDark();
    QTest::newRow("high contrast, black") << HighContrastBlack();
    QTest::newRow("high contrast, white") << HighContrast(Qt::white, Qt::black);
  }
  void WhyReadableInEveryScheme() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Cell (2, 3) is told of a 1 in a shaded box and of three digits in plain ones.
    using sudoku::CellAt;
    const int named[] = {CellAt(2, 5), CellAt(1, 3), CellAt(6, 3), CellAt(1, 1)};
    for (int i = 0; i < 4; ++i) fixture::Type(window.Text1(named[i]), QString("1346")[i]);
    QTest::keyClick(window.Text1(CellAt(2, 3)), Qt::Key_H, Qt::AltModifier);
    const QImage image = window.grab().toImage();

    QStringList faint;
    auto check = [&](const QString& what, double contrast, double least) {
      if (contrast < least) faint << QStringLiteral("%1 %2").arg(what).arg(contrast);
    };
    for (int cell : named) {
      const QRect at = window.Text1(cell)->geometry();
      check(QStringLiteral("outline of cell %1").arg(cell),
            colour_checks::Contrast(image.pixelColor(at.left() + 1, at.center().y()),
                                    image.pixelColor(at.left() + 4, at.top() + 4)),
            3.0);
    }
    const QRect bubble = window.Bubble()->geometry();
    const QColor edge = image.pixelColor(bubble.topLeft());
    check("bubble's edge",
          colour_checks::Contrast(edge, image.pixelColor(bubble.left() - 2, bubble.top())), 3.0);
    const Ink words = InkIn(image, bubble.adjusted(3, 3, -3, -3));
    check("bubble's words", words.contrast, 4.5);
    QVERIFY2(colour_checks::DeltaE(words.ink, edge) > 3,
             "the words are drawn in the edge's colour");
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; ")));
  }

 private:
  const QPalette light_ = QApplication::palette();
};

QTEST_MAIN(WindowColours)
#include "test_window_colours.moc"
