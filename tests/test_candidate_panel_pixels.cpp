// The candidate labels as the window paints them: on the screen, after each kind of change, pixel
// for pixel what a plain label with the same caption, face, colours and alignment draws itself.
#include <QScreen>
#include <QTest>

#include "tests/window_fixture.h"

namespace {

// A plain label set up as `shown` is, drawing itself as any label does.
QImage AsAPlainLabelDrawsIt(const QLabel& shown) {
  QLabel plain(shown.text());
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(shown.font());
  plain.setPalette(shown.palette());
  plain.setForegroundRole(shown.foregroundRole());
  plain.setBackgroundRole(shown.backgroundRole());
  plain.setAutoFillBackground(true);
  plain.setAlignment(shown.alignment());
  plain.resize(shown.size());
  return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window has put on the screen: its last flushed paint, not a fresh one, so that a
// label that changed without being painted again shows as it stood before.
QImage OnScreen(MuligheterWindow& window) {
  QApplication::processEvents();
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QStringList LabelsUnlike(MuligheterWindow& window) {
  const QImage screen = OnScreen(window);
  QStringList unlike;
  for (int i = 0; i < 36; ++i) {
    const QLabel* label = window.Mulighter(i);
    if (screen.copy(label->geometry()) != AsAPlainLabelDrawsIt(*label))
      unlike << QStringLiteral("Mulighter(%1) \"%2\"").arg(i).arg(label->text().left(20));
  }
  return unlike;
}

}  // namespace

class CandidatePanelPixels : public QObject {
  Q_OBJECT

 private slots:
  // Each row changes the board one more way after the givens of row 1 are typed; every label
  // must then look as a plain label would, including the ones that went back to an earlier look.
  void EveryLabelLooksAsAPlainLabel_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("typed");  // "" erases the cell
    QTest::newRow("a digit: bold black, peers lose it") << 7 << "4";
    QTest::newRow("erased again: candidates back, still bold") << 7 << "";
    QTest::newRow("a caption longer than a candidate string") << 8 << "abcdefghijklmnopqrstuvwxyz";
    QTest::newRow("right-to-left letters") << 9 << QString::fromUtf8("שלום");
    QTest::newRow("a caption wider than its label") << 10 << QStringLiteral("123456").repeated(4);
    QTest::newRow("markup and an ampersand, shown as typed") << 11 << "<b>&1</b>";
  }
  void EveryLabelLooksAsAPlainLabel() {
    QFETCH(int, cell);
    QFETCH(QString, typed);
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(LabelsUnlike(window), QStringList());
    for (int i = 0; i < 5; ++i) fixture::Type(window.Text1(i), QString::number(i + 1));
    QCOMPARE(LabelsUnlike(window), QStringList());  // five bold, one green, the rest fewer
    fixture::Type(window.Text1(cell), typed.isEmpty() ? QStringLiteral("4") : typed);
    if (typed.isEmpty()) fixture::Erase(window.Text1(cell));
    QCOMPARE(LabelsUnlike(window), QStringList());
    QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);  // bold off, colours stay
    QCOMPARE(LabelsUnlike(window), QStringList());
  }
};

QTEST_MAIN(CandidatePanelPixels)
#include "test_candidate_panel_pixels.moc"
