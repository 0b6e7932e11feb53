// The live window driven as a user drives it: typing, deleting, pasting, filling in and clearing.
#include <malloc.h>

#include <QClipboard>
#include <QTest>
#include <random>

#include "logic/candidates.h"
#include "tests/board_check.h"
#include "tests/literal_search.h"
#include "tests/scenarios.h"
#include "tests/window_fixture.h"

using namespace sudoku;
using fixture::ToQColor;

namespace {

using scenarios::kStep6;

// The board as the window holds it, read back from the widgets.
CellTexts BoardOf(const MuligheterWindow& window) {
  CellTexts board;
  for (int i = 0; i < kCellCount; ++i) board.texts[i] = sudoku::qt::ToUtf8(window.Text1(i)->text());
  return board;
}

// Whatever happened before, every label shows what the board makes it show (tests/board_check.h).
void CheckDisplayMatchesBoard(const MuligheterWindow& window, const char* context) {
  std::array<board_check::LabelShown, kCellCount> labels;
  for (int i = 0; i < kCellCount; ++i) {
    const QLabel* label = window.Mulighter(i);
    const QColor colour = fixture::LabelColour(label);
    labels[i] = {label->text().toStdString(), label->font().bold(),
                 Colour::Rgb(colour.red(), colour.green(), colour.blue())};
  }
  const std::vector<std::string> mismatches = board_check::Mismatches(BoardOf(window), labels);
  QString report = QString::fromUtf8(context);
  for (const std::string& mismatch : mismatches)
    report += QStringLiteral("\n  ") + QString::fromStdString(mismatch);
  QVERIFY2(mismatches.empty(), qPrintable(report));
}

// Heap bytes in use: the sanitizer's count where the tests run under it, the C library's
// otherwise.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
qint64 HeapInUse() {
  if (__sanitizer_get_current_allocated_bytes)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
  const struct mallinfo2 info = mallinfo2();
  return static_cast<qint64>(info.uordblks + info.hblkhd);
}

}  // namespace

class WindowBehaviour : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture::UseTellingPalette(); }

  void Scenarios_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(scenarios::All().size()); ++i)
      QTest::newRow(scenarios::All()[i].name) << i;
  }
  void Scenarios() {
    QFETCH(int, index);
    const scenarios::Scenario& scenario = scenarios::All()[index];
    MuligheterWindow window;
    window.show();
    for (const scenarios::Action& action : scenario.actions) {
      switch (action.what) {
        case scenarios::Do::kType:
          fixture::Type(window.Text1(action.cell), QString::fromUtf8(action.text));
          break;
        case scenarios::Do::kErase:
          fixture::Erase(window.Text1(action.cell));
          break;
        case scenarios::Do::kFill:
        case scenarios::Do::kFillNothing: {
          const fixture::SeenMessage seen = fixture::ClickFill(window);
          const bool expected = action.what == scenarios::Do::kFillNothing;
          QCOMPARE(seen.count, expected ? 1 : 0);
          if (expected) {
            QCOMPARE(seen.title, QStringLiteral("Sudoku"));
            QCOMPARE(seen.text, QStringLiteral("Ingen sikre fins (eller ferdig)."));
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
            QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
          }
          break;
        }
        case scenarios::Do::kClear:
          QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);
          break;
      }
    }
    for (const scenarios::LabelIs& want : scenario.labels) {
      const QLabel* label = window.Mulighter(want.label);
      QCOMPARE(label->text(), QString::fromUtf8(want.caption));
      QCOMPARE(label->font().bold(), want.bold);
      QCOMPARE(fixture::LabelColour(label),
               want.colour ? ToQColor(*want.colour) : fixture::kDesignLabelColour);
    }
    for (const scenarios::CellIs& want : scenario.cells) {
      const QLineEdit* cell = window.Text1(want.cell);
      QCOMPARE(cell->text(), QString::fromUtf8(want.text));
      QCOMPARE(fixture::CellColour(cell),
               want.colour ? ToQColor(*want.colour) : fixture::kDesignCellColour);
    }
    QCOMPARE(window.behaviour().state().StepNumber, scenario.step_number);
    CheckDisplayMatchesBoard(window, scenario.name);
  }

  void StartUpEmptiesTheDesignTextsAndColoursTheLegend() {
    MuligheterWindow window;
    for (int i = 0; i < kCellCount; ++i) {
      QCOMPARE(window.Text1(i)->text(), QString());
      QCOMPARE(window.Mulighter(i)->text(), QStringLiteral("123456"));
      QVERIFY(window.Mulighter(i)->alignment() & Qt::AlignHCenter);
    }
    const QColor legend[] = {{0, 255, 0},   {0, 0, 255},   {255, 0, 0},
                             {170, 170, 0}, {0, 170, 170}, {170, 0, 170}};
    for (int k = 0; k < 6; ++k) QCOMPARE(window.Fargekode(k)->fillColour(), legend[k]);
    const WindowState& state = window.behaviour().state();
    QVERIFY(state.AutoUpdate);
    QCOMPARE(state.StepNumber, 0);
    QCOMPARE(state.StepColour[1], Colour::Rgb(0, 255, 0));
    QCOMPARE(state.StepColour[6], kStep6);
    QCOMPARE(state.StepColour[100], kStep6);
  }

  // Writing a cell's text from code runs the change handler before the write returns.
  void CodeWritesRaiseTheChangeAtOnce() {
    MuligheterWindow window;
    window.Text1(7)->setText(QStringLiteral("5"));
    QCOMPARE(window.Mulighter(7)->text(), QStringLiteral("5"));
    QCOMPARE(window.Mulighter(8)->text(), QStringLiteral("12346"));
    window.Text1(7)->setText(QString());
    QCOMPARE(window.Mulighter(8)->text(), QStringLiteral("123456"));
  }

  // A cell holds one line, as a single-line box does: what follows a line break is dropped,
  // whether it was pasted or written from code, and only what stays is shown and counted.
  void LineBreaksEndACell_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("at");  // where the cursor stands in the cell's "34"; -1: all selected
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    QTest::newRow("pasted, line feed")
        << true << -1 << QStringLiteral("2\n5") << QStringLiteral("2");
    QTest::newRow("pasted, carriage return and line feed")
        << true << -1 << QStringLiteral("x2\r\n5\r\n") << QStringLiteral("x2");
    QTest::newRow("pasted, starting with a break")
        << true << -1 << QStringLiteral("\n5") << QString();
    QTest::newRow("pasted inside the text, which stays on both sides")
        << true << 1 << QStringLiteral("2\n5") << QStringLiteral("324");
    QTest::newRow("written from code")
        << false << -1 << QStringLiteral("2\r5") << QStringLiteral("2");
  }
  void LineBreaksEndACell() {
    QFETCH(bool, paste);
    QFETCH(int, at);
    QFETCH(QString, text);
    QFETCH(QString, held);
    MuligheterWindow window;
    window.show();
    fixture::Type(window.Text1(0), QStringLiteral("34"));  // pasted into, or written over
    if (paste) {
      QApplication::clipboard()->setText(text);
      if (QApplication::clipboard()->text() != text)
        QSKIP("this platform's clipboard is not available");
      if (at < 0)
        window.Text1(0)->selectAll();
      else
        window.Text1(0)->setCursorPosition(at);
      QTest::keyClick(window.Text1(0), Qt::Key_V, Qt::ControlModifier);
    } else {
      window.Text1(0)->setText(text);
    }
    QCOMPARE(window.Text1(0)->text(), held);
    QCOMPARE(window.behaviour().shown().cells[0].text, held.toStdString());
    CheckDisplayMatchesBoard(window, "after a line break");
    QCOMPARE(window.Mulighter(1)->text().contains(u'5'), !held.contains(u'5'));
  }

  // The count of filling steps reaches the end of the colour table, then of a 16-bit count.
  void StepsPastTheColourTable_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("sure");
    QTest::addColumn<int>("after");
    QTest::newRow("step 100, the table's last") << 99 << true << 100;
    QTest::newRow("step 101 takes step 100's colour") << 100 << true << 101;
    QTest::newRow("the count stops at its largest value") << 32767 << true << 32767;
    QTest::newRow("a finding-nothing step at the largest value") << 32767 << false << 32767;
    QTest::newRow("a finding-nothing step at 101") << 100 << false << 100;
  }
  void StepsPastTheColourTable() {
    QFETCH(int, before);
    QFETCH(bool, sure);
    QFETCH(int, after);
    MuligheterWindow window;
    const char* row[] = {"1", "2", "3", "4", sure ? "5" : "x"};
    for (int i = 0; i < 5; ++i) fixture::Type(window.Text1(i), QString::fromLatin1(row[i]));
    window.behaviour().state().StepNumber = static_cast<std::int16_t>(before);
    const fixture::SeenMessage seen = fixture::ClickFill(window);
    QCOMPARE(seen.count, sure ? 0 : 1);
    QCOMPARE(window.behaviour().state().StepNumber, after);
    if (sure) QCOMPARE(fixture::CellColour(window.Text1(5)), ToQColor(kStep6));
  }

  // Any text, pasted or typed, is shown and counted as it is and leaves the other cells alone.
  void OddAndLongTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("peer_candidates");  // of cell 1, a peer of cell 0
    QString long_text(100000, u'x');
    long_text[500] = u'2';
    long_text[99999] = u'5';
    QTest::newRow("100,000 characters with two digits in it") << long_text << "1346";
    QTest::newRow("emoji and right-to-left text") << QStringLiteral("😀שלום٣") << "123456";
    QTest::newRow("full-width digits are not digits") << QStringLiteral("３４") << "123456";
    QTest::newRow("control characters and tabs") << QStringLiteral(
                                                        "\t\x01"
                                                        "6\x7f")
                                                 << "12345";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u'1' << "23456";
    QTest::newRow("markup is plain text") << QStringLiteral("<img src=x>4") << "12356";
  }
  void OddAndLongTexts() {
    QFETCH(QString, text);
    QFETCH(QString, peer_candidates);
    MuligheterWindow window;
    window.show();
    fixture::Type(window.Text1(35), QStringLiteral("6"));
    QApplication::clipboard()->setText(text);
    window.Text1(0)->setFocus();
    QTest::keyClick(window.Text1(0), Qt::Key_V, Qt::ControlModifier);
    if (window.Text1(0)->text().isEmpty()) QSKIP("this platform's clipboard is not available");
    // An unpaired surrogate is no character: the label shows it as the replacement mark.
    QString held = window.Text1(0)->text();
    for (qsizetype i = 0; i < held.size(); ++i) {
      if (held[i].isHighSurrogate() && i + 1 < held.size() && held[i + 1].isLowSurrogate())
        ++i;
      else if (held[i].isSurrogate())
        held[i] = QChar::ReplacementCharacter;
    }
    QCOMPARE(window.Mulighter(0)->text(), held);
    QCOMPARE(window.Mulighter(1)->text(), peer_candidates);
    QCOMPARE(window.Text1(35)->text(), QStringLiteral("6"));
    for (int i = 1; i < 35; ++i) QCOMPARE(window.Text1(i)->text(), QString());
    CheckDisplayMatchesBoard(window, "after pasting");
  }

  // A cell's undo history keeps no more than its last edits: pasting a long text and emptying the
  // cell over and over leaves the memory in use near where it stood before the first paste, and
  // undo still takes back the latest typing.
  void PastingAndEmptyingAgainKeepsMemoryLevel_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");  // after the paste
    const QString xs(1'000'000, u'x');
    QTest::newRow("a million characters") << xs << xs;
    // The cell keeps two characters, but would record all of them before cutting the text.
    QTest::newRow("two digits, a line break and a million characters") << "12\n" + xs << "12";
  }
  void PastingAndEmptyingAgainKeepsMemoryLevel() {
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    MuligheterWindow window;
    window.show();
    QLineEdit* cell = window.Text1(13);
    QApplication::clipboard()->setText(pasted);
    if (QApplication::clipboard()->text() != pasted)
      QSKIP("this platform's clipboard is not available");
    QCoreApplication::processEvents();
    const qint64 before = HeapInUse();
    for (int round = 0; round < 6; ++round) {
      QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
      QCoreApplication::processEvents();
      QCOMPARE(cell->text(), held);
      QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(cell, Qt::Key_Delete);
      QCoreApplication::processEvents();
    }
    QCOMPARE(cell->text(), QString());
    const qint64 growth = HeapInUse() - before;
    QVERIFY2(growth < 4 << 20, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));

    fixture::Type(cell, QStringLiteral("34"));
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    // Undo takes back the typing and, where the cell recorded it, the emptying before it.
    const QString undone = cell->text();
    QVERIFY2(undone.isEmpty() || undone == u"3" || undone == held, qPrintable(undone));
    CheckDisplayMatchesBoard(window, "after undo");
  }

  // A paste, cut or deletion from the keyboard too long for the undo history is made as one
  // write: the cell ends as the edit leaves it, the cursor after what was put in, a cut's text on
  // the clipboard, and the label follows.
  void LongEditsFromTheKeyboard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");  // the selection, or the cursor when `length` is 0
    QTest::addColumn<int>("length");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard");  // before; after a cut, what the cut leaves there
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("cursor");
    const QString xs(20'000, u'x');
    QTest::newRow("paste between two digits, up to its line break")
        << "12" << 1 << 0 << QKeySequence(QKeySequence::Paste) << xs + "\n5"
        << "1" + xs + "2" << 20'001;
    QTest::newRow("paste over a long selection")
        << "1" + xs + "2" << 1 << 20'000 << QKeySequence(QKeySequence::Paste) << "34"
        << "1342" << 3;
    QTest::newRow("Delete a long selection")
        << "1" + xs + "2" << 1 << 20'000 << QKeySequence(Qt::Key_Delete) << ""
        << "12" << 1;
    QTest::newRow("Backspace a long selection")
        << "1" + xs + "2" << 20'001 << -20'000 << QKeySequence(Qt::Key_Backspace) << ""
        << "12" << 1;
    QTest::newRow("cut a long selection")
        << "1" + xs + "2" << 1 << 20'000 << QKeySequence(QKeySequence::Cut) << xs << "12" << 1;
  }
  void LongEditsFromTheKeyboard() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, held);
    QFETCH(int, cursor);
    MuligheterWindow window;
    window.show();
    QLineEdit* cell = window.Text1(0);
    cell->setText(text);
    const bool cut = keys == QKeySequence(QKeySequence::Cut);
    QApplication::clipboard()->setText(cut ? QStringLiteral("before") : clipboard);
    if (QApplication::clipboard()->text() != (cut ? QStringLiteral("before") : clipboard))
      QSKIP("this platform's clipboard is not available");
    cell->setFocus();
    if (length == 0)
      cell->setCursorPosition(from);
    else
      cell->setSelection(from, length);
    QTest::keySequence(cell, keys);
    QCOMPARE(cell->text(), held);
    QCOMPARE(cell->cursorPosition(), cursor);
    QVERIFY(!cell->hasSelectedText());
    if (cut) QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(window.Mulighter(0)->text(), held);
    CheckDisplayMatchesBoard(window, "after a long edit");
  }

  // "Puss ut" gives back what long texts made the window take: the program's copies of them,
  // the cells' undo histories and the labels', so the heap in use returns near where it was.
  void ClearingGivesBackWhatLongTextsTook() {
    MuligheterWindow window;
    window.show();
    QCoreApplication::processEvents();
    const QString long_text(1'000'000, u'x');
    QApplication::clipboard()->setText(long_text);
    if (QApplication::clipboard()->text() != long_text)
      QSKIP("this platform's clipboard is not available");
    const qint64 before = HeapInUse();
    for (int i : {0, 7, 14, 21, 28}) {
      window.Text1(i)->setFocus();
      QTest::keyClick(window.Text1(i), Qt::Key_V, Qt::ControlModifier);
      QCoreApplication::processEvents();
    }
    // One emptied by the user, the rest by the clear.
    QTest::keyClick(window.Text1(28), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Text1(28), Qt::Key_Delete);
    QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int i = 0; i < kCellCount; ++i) QCOMPARE(window.Text1(i)->text(), QString());
    const qint64 kept = HeapInUse() - before;
    QVERIFY2(kept < 8 << 20, qPrintable(QStringLiteral("kept %1 bytes").arg(kept)));
  }

  // Long random runs of typing, deleting, pasting, clearing and filling keep the display true
  // to the board, never touch a cell the user or the step did not, and count the steps. What
  // each cell must hold comes from what the test itself typed or wrote, and the sure cells from
  // the literal search, never from the window or the program's own computation.
  void RandomUseKeepsTheDisplayTrue() {
    std::mt19937 random(20261212);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QStringList pieces = {"1", "2", "3", "4", "5", "6", "7", "0", " ", "x", "😀", "١", "12"};
    MuligheterWindow window;
    window.show();
    CellTexts expected;  // the board as the test made it
    int expected_steps = 0;
    for (int step = 0; step < 1500; ++step) {
      const int cell = pick(kCellCount);
      const int what = pick(100);
      if (what < 55) {
        const QString piece = pieces[pick(pieces.size())];
        fixture::Type(window.Text1(cell), piece);
        expected.texts[cell] += piece.toStdString();
      } else if (what < 80) {
        fixture::Erase(window.Text1(cell));
        expected.texts[cell].clear();
      } else if (what < 83) {
        const QString text =
            QString(pick(3000), QChar(u'a' + pick(26))) + pieces[pick(pieces.size())];
        window.Text1(cell)->setText(text);
        expected.texts[cell] = text.toStdString();
      } else if (what < 85) {
        QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);
        expected = CellTexts{};
        expected_steps = 0;
      } else {
        // A step writes exactly the sure cells as they stood when it began, or says none is.
        const CandidateStrings sure = literal::ReferenceCandidates(expected);
        bool found = false;
        for (int i = 0; i < kCellCount; ++i)
          if (sure[i].size() == 1) {
            expected.texts[i] = sure[i];
            found = true;
          }
        QCOMPARE(fixture::ClickFill(window).count, found ? 0 : 1);
        if (found) ++expected_steps;
      }
      for (int i = 0; i < kCellCount; ++i)
        QCOMPARE(window.Text1(i)->text().toStdString(), expected.texts[i]);
      QCOMPARE(int{window.behaviour().state().StepNumber}, expected_steps);
      if (step % 10 == 0) CheckDisplayMatchesBoard(window, "random use");
    }
    CheckDisplayMatchesBoard(window, "random use");
  }
};

QTEST_MAIN(WindowBehaviour)
#include "test_window_behaviour.moc"
