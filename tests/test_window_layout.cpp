// The window as laid out: every control's place and size, fonts, tab order, and what is painted.
#include <QFontInfo>
#include <QTest>

#include "tests/window_fixture.h"

namespace {

// Looks each name up anywhere under the window and keeps the order of `names`, so the list
// compares element by element with the expected rectangles. A name with no widget gives (-1, -1,
// 0, 0), which no expected rectangle equals, so the row fails and shows the mismatch instead of
// being skipped.
QList<QRect> GeometryOf(const QWidget& window, const QStringList& names) {
  QList<QRect> out;
  for (const QString& name : names) {
    const auto* widget = window.findChild<QWidget*>(name);
    out << (widget ? widget->geometry() : QRect(-1, -1, 0, 0));
  }
  return out;
}

QStringList Numbered(const QString& stem, int count) {
  QStringList names;
  // Builds "stem_0" up to "stem_(count-1)": Numbered("Text1", 36) gives Text1_0 to Text1_35, the
  // order in which Cells and CandidateLabels list their rectangles.
  for (int i = 0; i < count; ++i) names << QStringLiteral("%1_%2").arg(stem).arg(i);
  return names;
}

// Pixel positions at 96 dots per inch, written out as the window's description gives them.
QList<QRect> Cells() {
  QList<QRect> out;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) out << QRect(46 + 26 * c, 60 + 26 * r, 25, 25);
  return out;
}

QList<QRect> CandidateLabels() {
  const int left[] = {48, 94, 138, 182, 226, 272};
  const int top[] = {292, 327, 362, 396, 431, 466};
  QList<QRect> out;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) out << QRect(left[c], top[r] + (r == 3 && c >= 3 ? 1 : 0), 41, 19);
  return out;
}

}  // namespace

class WindowLayout : public QObject {
  Q_OBJECT

 private slots:
  void Geometry_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::newRow("cells") << Numbered("Text1", 36) << Cells();
    QTest::newRow("dark square") << QStringList{"Shape1"} << QList<QRect>{{44, 58, 159, 159}};
    QTest::newRow("candidate labels, row 3's right half one lower")
        << Numbered("Mulighter", 36) << CandidateLabels();
    QTest::newRow("swatches") << Numbered("Fargekode", 6)
                              << QList<QRect>{{336, 61, 33, 17},  {336, 88, 33, 17},
                                              {336, 115, 33, 17}, {336, 142, 33, 17},
                                              {336, 169, 33, 17}, {336, 196, 33, 17}};
    // The captions otherwise step 27 pixels; the fourth steps 28, from 112 to 140.
    QTest::newRow("legend captions, the fourth one further down")
        << Numbered("Label1", 6)
        << QList<QRect>{{244, 58, 93, 21},  {244, 85, 93, 21},  {244, 112, 93, 21},
                        {244, 140, 93, 21}, {244, 167, 93, 21}, {244, 194, 93, 21}};
    // Both buttons share the top at 236, with Fyll_inn_knappen to the left of Puss_ut_knappen.
    QTest::newRow("buttons, Puss ut two pixels shorter")
        << QStringList{"Fyll_inn_knappen", "Puss_ut_knappen"}
        << QList<QRect>{{44, 236, 127, 29}, {190, 236, 127, 27}};
    QTest::newRow("title and picture")
        << QStringList{"Label2", "Image1"} << QList<QRect>{{46, 16, 351, 33}, {382, 20, 369, 483}};
    // A line covers both its end points: Line1 reaches two pixels past the panel's right edge.
    QTest::newRow("ruling lines") << QStringList{"Line6",  "Line2",  "Line5",  "Line7", "Line1",
                                                 "Line4",  "Line3",  "Line8",  "Line9", "Line10",
                                                 "Line11", "Line12", "Line13", "Line14"}
                                  << QList<QRect>{
                                         {44, 278, 273, 1},  {44, 313, 273, 1},  {44, 347, 273, 1},
                                         {44, 382, 273, 1},  {44, 417, 275, 1},  {44, 451, 273, 1},
                                         {44, 486, 273, 1},  {44, 278, 1, 209},  {92, 278, 1, 209},
                                         {136, 278, 1, 209}, {180, 278, 1, 209}, {224, 278, 1, 209},
                                         {270, 278, 1, 209}, {316, 278, 1, 209}};
  }
  void Geometry() {
    QFETCH(QStringList, names);
    QFETCH(QList<QRect>, expected);
    // Each data row gets a fresh window, so no row depends on what another one did.
    MuligheterWindow window;
    QCOMPARE(GeometryOf(window, names), expected);
  }

  void Fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("families");  // the face, or its metric twin
    QTest::addColumn<int>("pixels");
    const QStringList arial{"Arial", "Liberation Sans", "Arimo"};
    QTest::newRow("cell") << "Text1_17" << arial << 21;
    QTest::newRow("title") << "Label2" << arial << 25;
    QTest::newRow("legend caption")
        << "Label1_4" << QStringList{"Times New Roman", "Liberation Serif", "Tinos"} << 17;
    QTest::newRow("button") << "Puss_ut_knappen"
                            << QStringList{"MS Sans Serif", "Microsoft Sans Serif"} + arial << 16;
  }
  void Fonts() {
    QFETCH(QString, name);
    QFETCH(QStringList, families);
    QFETCH(int, pixels);
    MuligheterWindow window;
    // QFontInfo reports the font actually matched on this system. That is why the family list also
    // accepts metric twins, and why the size is checked in pixels rather than points.
    const QFontInfo info(window.findChild<QWidget*>(name)->font());
    QVERIFY2(families.contains(info.family()), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixels);
    QVERIFY(!info.bold() && !info.italic());
  }

  void WindowCaptionIconAndSize() {
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // frameGeometry includes the title bar and borders, so equal sizes mean the maximized window
    // fills the screen's available area.
    QCOMPARE(window.frameGeometry().size(), window.screen()->availableGeometry().size());
    QCOMPARE(window.windowTitle(), QStringLiteral("Sudoku"));
    QCOMPARE(window.objectName(), QStringLiteral("Muligheter"));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixelColor(8, 5), QColor(Qt::black));    // a vertical line
    QCOMPARE(icon.pixelColor(4, 8), QColor(Qt::black));    // the short second row under y = 7
    QCOMPARE(icon.pixelColor(12, 31), QColor(Qt::white));  // the bottom edge stays open
  }

  void RestoredClientArea() {
    MuligheterWindow window;
    window.setWindowState(Qt::WindowNoState);  // the offscreen platform cannot restore
    window.show();
    // size() excludes the frame, so this is the client area the window has when it is not
    // maximized.
    QCOMPARE(window.size(), QSize(672, 545));
  }

  void TabGoesThroughCellsThenButtons() {
    MuligheterWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts in the first cell, and Tab visits the 36 cells in index order.
    QCOMPARE(QApplication::focusWidget(), window.Text1(0));
    for (int i = 1; i < 36; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), window.Text1(i));
    }
    // After the last cell, Tab reaches Puss_ut_knappen before Fyll_inn_knappen, even though
    // Fyll_inn_knappen lies to its left, and then wraps to the first cell. Backtab from there must
    // return to Fyll_inn_knappen, so the chain forms a closed loop of 38 stops.
    const QList<QWidget*> onward = {window.Puss_ut_knappen(), window.Fyll_inn_knappen(),
                                    window.Text1(0)};
    for (QWidget* next : onward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.Fyll_inn_knappen());
  }

  // Read back what is painted, at points that tell the parts apart.
  void Painting_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");  // a colour name, or a palette role
    // The points follow Cells(). x 45 lies between Shape1's edge at 44 and the first cell at 46, x
    // 71 between cells 0 and 1, and y 85 between rows 0 and 1.
    QTest::newRow("dark frame inside the square's outline") << QPoint(45, 120) << "#404040";
    QTest::newRow("dark line between two cells") << QPoint(71, 70) << "#404040";
    QTest::newRow("dark line between two rows") << QPoint(60, 85) << "#404040";
    QTest::newRow("unshaded cell, box 1") << QPoint(50, 64) << "Base";
    // (130, 64) falls in row 0, column 3, and (50, 116) in row 2, column 0, so each box spans two
    // rows of cells and three columns.
    QTest::newRow("shaded cell, box 2") << QPoint(130, 64) << "Midlight";
    QTest::newRow("shaded cell, box 3") << QPoint(50, 116) << "Midlight";
    QTest::newRow("unshaded cell, box 4") << QPoint(130, 116) << "Base";
    QTest::newRow("shaded cell, box 6") << QPoint(190, 200) << "Midlight";
    QTest::newRow("panel line") << QPoint(100, 313) << "WindowText";
    // Line1 spans x 44 to 318, so 318 is drawn. Line4 stops at 316, so the same x there shows the
    // window's background.
    QTest::newRow("Line1's overhang") << QPoint(318, 417) << "WindowText";
    QTest::newRow("no overhang on Line4") << QPoint(318, 451) << "Button";
    QTest::newRow("first swatch") << QPoint(352, 69) << "#00ff00";
    QTest::newRow("sixth swatch") << QPoint(352, 204) << "#aa00aa";
    QTest::newRow("window background") << QPoint(600, 530) << "Button";
    QTest::newRow("the picture's white is transparent") << QPoint(382 + 5, 20 + 5) << "Button";
    QTest::newRow("the picture's lines are drawn") << QPoint(382 + 164, 20 + 100) << "#313131";
  }
  void Painting() {
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    // Shaded and unshaded cells can only be told apart where the platform's colours differ.
    const QPalette palette = QApplication::palette();
    // If either pair were equal, a shaded cell would pass as an unshaded one or as the background,
    // and those rows would prove nothing.
    QVERIFY(palette.color(QPalette::Midlight) != palette.color(QPalette::Base));
    QVERIFY(palette.color(QPalette::Midlight) != palette.color(QPalette::Button));
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // A ratio of 1 keeps image pixels equal to the layout coordinates used by the rows.
    QCOMPARE(image.devicePixelRatio(), 1.0);
    const QMap<QString, QPalette::ColorRole> roles = {{"Base", QPalette::Base},
                                                      {"Midlight", QPalette::Midlight},
                                                      {"WindowText", QPalette::WindowText},
                                                      {"Button", QPalette::Button}};
    // Role names are looked up in the window's own palette, and any other string is parsed by
    // QColor as a colour name such as "#404040". rgb() drops alpha, so only the colour itself is
    // compared.
    const QColor want =
        roles.contains(expected) ? window.palette().color(roles[expected]) : QColor(expected);
    QCOMPARE(image.pixelColor(at).rgb(), want.rgb());
  }

  void OnlyCellsAndButtonsTakeFocus() {
    MuligheterWindow window;
    int focusable = 0;
    // findChildren searches all descendants, not only direct children, so a focusable widget
    // nested at any depth is counted and checked.
    for (const QWidget* child : window.findChildren<QWidget*>())
      if (child->focusPolicy() != Qt::NoFocus) {
        ++focusable;
        QVERIFY2(qobject_cast<const QLineEdit*>(child) || qobject_cast<const QPushButton*>(child),
                 qPrintable(child->objectName()));
      }
    // 38 is the 36 cells plus the two buttons, the same stops the Tab test walks through.
    QCOMPARE(focusable, 38);
  }
};

// QTEST_MAIN creates the application and runs each private slot, calling a slot's _data companion
// first so that the test runs once per row.
QTEST_MAIN(WindowLayout)
#include "test_window_layout.moc"
