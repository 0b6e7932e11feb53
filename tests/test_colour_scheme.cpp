// The colours drawn in each scheme: today's in a light one, readable and told apart in the rest.
#include <QTest>
#include <cmath>

#include "tests/colour_checks.h"
#include "window/colour_scheme.h"

using sudoku::Colour;
using sudoku::RoleColours;

Q_DECLARE_METATYPE(RoleColours)

namespace {

Colour Grey(int level) { return Colour::Rgb(level, level, level); }
constexpr Colour kBlackText = Colour::Rgb(0, 0, 0);

// Face, face text, cells, cells' text, 3-D light, lines; as the platforms give them.
const RoleColours kFusionLight{
    Colour::Rgb(239, 239, 239), kBlackText, Grey(255), kBlackText, Grey(202), kBlackText};
const RoleColours kWindowsLight{Grey(240),  kBlackText, Grey(255),
                                kBlackText, Grey(227),  kBlackText};
const RoleColours kBreezeDark{Colour::Rgb(41, 44, 48), Colour::Rgb(252, 252, 252),
                              Colour::Rgb(20, 22, 24), Colour::Rgb(252, 252, 252),
                              Colour::Rgb(49, 53, 58), Colour::Rgb(252, 252, 252)};
const RoleColours kHighContrastBlack{Grey(0),   Grey(255), Grey(0), Grey(255),
                                     Grey(255), Grey(255), true};
const RoleColours kHighContrastWhite{Grey(255), Grey(0), Grey(255), Grey(0),
                                     Grey(255), Grey(0), true};
// Mid-grey cells with black text: lighter digits cannot reach 4.5 : 1, darker ones must.
const RoleColours kMidGrey{Grey(128), Grey(0), Grey(128), Grey(0), Grey(140), Grey(0)};

}  // namespace

class ColourScheme : public QObject {
  Q_OBJECT

 private slots:
  void LightSchemesKeepTodaysColours_data() {
    QTest::addColumn<RoleColours>("system");
    QTest::newRow("Qt's own light palette") << kFusionLight;
    QTest::newRow("Windows' default colours") << kWindowsLight;
    // The colours the window's tests set so that a label or cell never set shows as such.
    QTest::newRow("near-black texts") << RoleColours{
        Grey(239), Colour::Rgb(1, 2, 3), Grey(255), Colour::Rgb(4, 5, 6), Grey(202), kBlackText};
  }
  void LightSchemesKeepTodaysColours() {
    QFETCH(RoleColours, system);
    const sudoku::DrawnColours drawn = sudoku::ColoursToDraw(system);
    QVERIFY(drawn.as_designed);
    QCOMPARE(drawn.button_face.value, system.button_face.value);
    QCOMPARE(drawn.button_text.value, system.button_text.value);
    QCOMPARE(drawn.window.value, system.window.value);
    QCOMPARE(drawn.window_text.value, system.window_text.value);
    QCOMPARE(drawn.shaded.value, system.light_3d.value);
    QCOMPARE(drawn.line.value, system.line.value);
    QCOMPARE(drawn.square.value, Colour::Rgb(64, 64, 64).value);
    QCOMPARE(drawn.mark.value, sudoku::kWhyMark.value);
    for (const Colour under : {drawn.window, drawn.shaded, drawn.button_face})
      QVERIFY2(colour_checks::Contrast(drawn.mark, under) >= 3.0, "the mark stands out");
    QCOMPARE(drawn.Of(sudoku::kSingleCandidateGreen).value, sudoku::kSingleCandidateGreen.value);
    QCOMPARE(drawn.Of(sudoku::kBlack).value, sudoku::kBlack.value);
    for (int k = 0; k < sudoku::kLegendSwatches; ++k)
      QCOMPARE(drawn.Of(sudoku::kLegendColours[k]).value, sudoku::kLegendColours[k].value);
  }

  void OtherSchemesAreReadable_data() {
    QTest::addColumn<RoleColours>("system");
    QTest::addColumn<bool>("room_to_tell_apart");
    QTest::newRow("KDE Breeze Dark") << kBreezeDark << true;
    QTest::newRow("high contrast, black") << kHighContrastBlack << true;
    QTest::newRow("high contrast, white") << kHighContrastWhite << true;
    // A green that reads on mid-grey is almost black, as the givens are: readable, barely apart.
    QTest::newRow("mid-grey background") << kMidGrey << false;
    // The one light scheme not as designed: the shading is lost on the cells.
    QTest::newRow("light, shading as the cells")
        << RoleColours{Grey(240), kBlackText, Grey(255), kBlackText, Grey(255), kBlackText} << true;
  }
  void OtherSchemesAreReadable() {
    QFETCH(RoleColours, system);
    QFETCH(bool, room_to_tell_apart);
    // The desktop windows' singles, and the page's, which aim higher for Firefox's smoothing.
    for (const auto thin : {sudoku::ThinDigits::kNearlyFullColour, sudoku::ThinDigits::kLighter}) {
      const sudoku::DrawnColours drawn = sudoku::ColoursToDraw(system, thin);
      QVERIFY(!drawn.as_designed);
      // Backgrounds stay the system's.
      QCOMPARE(drawn.button_face.value, system.button_face.value);
      QCOMPARE(drawn.window.value, system.window.value);

      const colour_checks::Figures figures = colour_checks::Measure(drawn);
      const QByteArray about =
          ((thin == sudoku::ThinDigits::kLighter ? "the page's: " : "the windows': ") +
           figures.Describe())
              .toUtf8();
      QVERIFY2(figures.worst_text >= 4.5, about);
      QVERIFY2(figures.worst_line >= 3.0, about);
      QVERIFY2(figures.shading >= 1.3, about);
      QVERIFY2(figures.worst_swatch >= 3.0, about);
      if (room_to_tell_apart) QVERIFY2(figures.closest_steps >= colour_checks::kToldApart, about);

      // A filled cell's label takes the system's text colour; steps and the single keep their hue.
      QCOMPARE(drawn.Of(sudoku::kBlack).value, drawn.button_text.value);
      for (int k = 0; k < sudoku::kLegendSwatches; ++k)
        QVERIFY2(colour_checks::SameHue(drawn.steps[k], sudoku::kLegendColours[k]),
                 qPrintable(QStringLiteral("step %1").arg(k + 1)));
      QVERIFY2(colour_checks::SameHue(drawn.single, sudoku::kSingleCandidateGreen), about);
    }
  }
};

QTEST_APPLESS_MAIN(ColourScheme)
#include "test_colour_scheme.moc"
