// The board kept as a text: read back, it shows again exactly as it was shown; a damaged text
// is never read.
#include <QTest>
#include <optional>
#include <string>

#include "tests/bare_controls.h"
#include "tests/scenarios.h"
#include "window/kept_board.h"
#include "window/muligheter.h"

namespace {

using namespace sudoku;

struct BareWindow {
  BareControls controls;
  // Declared after controls on purpose: members are built in declaration order, so controls
  // already exists when the window is built from it.
  Muligheter window{controls};
  BareWindow() {
    // The back pointer is set before Form_Load, the first call made into the behaviour here.
    controls.window = &window;
    window.Form_Load();
  }
  void Type(int cell, std::string_view text) {
    // Reports each growing prefix as keystrokes would: typing "12" into an empty cell reports "1",
    // then "12". `now += c` appends and yields the whole new text.
    std::string now = window.shown().cells[cell].text;
    for (char c : text) window.Text1_Change(cell, now += c);
  }
  void Play(const std::vector<scenarios::Action>& actions) {
    using scenarios::Do;
    for (const scenarios::Action& action : actions) {
      switch (action.what) {
        case Do::kType:
          Type(action.cell, action.text);
          break;
        case Do::kErase:
          // Drops the last character and reports the shorter text until the cell is empty. A cell
          // that is already empty gets no change report at all.
          for (std::string now = window.shown().cells[action.cell].text; !now.empty();) {
            now.pop_back();
            window.Text1_Change(action.cell, now);
          }
          break;
        // Both actions click the same button. Whether anything is filled depends only on what the
        // board then holds as sure.
        case Do::kFill:
        case Do::kFillNothing:
          window.Fyll_inn_knappen_Click();
          break;
        case Do::kClear:
          window.Puss_ut_knappen_Click();
          break;
      }
    }
  }
  // Focus -1 is the default, used where a test needs no focus. The step number is kept beside the
  // cells.
  std::string Kept(int focus = -1) const {
    return KeptText(window.shown(), window.state().StepNumber, focus);
  }
};

// Everything shown, the words a screen reader gets included, and the step count.
void CompareBoards(const BareWindow& got, const BareWindow& want) {
  // The step count is compared first. Each failure message names the cell or label index, so a
  // mismatch points at one place.
  QCOMPARE(got.window.state().StepNumber, want.window.state().StepNumber);
  for (int i = 0; i < kCellCount; ++i) {
    const CellLook& a = got.window.shown().cells[i];
    const CellLook& b = want.window.shown().cells[i];
    const QByteArray where = "cell " + QByteArray::number(i);
    QVERIFY2(a.text == b.text, where);
    QVERIFY2(a.colour == b.colour, where);
    QVERIFY2(a.filled_in_step == b.filled_in_step, where);
    QVERIFY2(a.description == b.description, where);
    const LabelLook& c = got.window.shown().labels[i];
    const LabelLook& d = want.window.shown().labels[i];
    QVERIFY2(c.caption == d.caption, "label " + QByteArray::number(i));
    QVERIFY2(c.bold == d.bold, "label " + QByteArray::number(i));
    QVERIFY2(c.colour == d.colour, "label " + QByteArray::number(i));
    QVERIFY2(c.description == d.description, "label " + QByteArray::number(i));
  }
}

}  // namespace

class TestKeptBoard : public QObject {
  Q_OBJECT

 private slots:
  // Every scenario of the shared table, kept and shown again in a new window, then one more
  // fill step in both: the same board, the same words, the next step's colour.
  void a_kept_board_shows_again_as_it_was() {
    // Each scenario is played, kept with focus 7, read back and restored into a fresh window. One
    // more fill in both then shows that the restored step number and colours carry on as the
    // original's do.
    for (const scenarios::Scenario& scenario : scenarios::All()) {
      BareWindow before;
      before.Play(scenario.actions);
      const std::optional<KeptBoard> kept = ReadKeptText(before.Kept(7));
      QVERIFY2(kept.has_value(), scenario.name);
      QCOMPARE(kept->focus, 7);
      BareWindow after;
      after.window.Restore(*kept);
      CompareBoards(after, before);
      // A failed QCOMPARE inside CompareBoards returns only from that helper. This check stops the
      // loop and names the scenario instead of running on.
      if (QTest::currentTestFailed()) QFAIL(scenario.name);
      before.window.Fyll_inn_knappen_Click();
      after.window.Fyll_inn_knappen_Click();
      CompareBoards(after, before);
      if (QTest::currentTestFailed()) QFAIL(scenario.name);
    }
  }

  void any_text_of_any_length_is_kept() {
    // sizeof minus 1 drops only the closing NUL and keeps the inner one. A std::string built from
    // the bare pointer would stop at the first NUL.
    static constexpr char kOdd[] = "a\0b\nend 9 \xC3\xB8";  // a NUL, a line break, a record
    BareWindow before;
    const std::string megabyte(1'000'000, '7');
    before.Type(0, "1");
    // Text1_Change is called directly rather than Type, so the megabyte arrives as one change and
    // not as a million prefixes.
    before.window.Text1_Change(1, megabyte);
    before.window.Text1_Change(2, std::string(kOdd, sizeof kOdd - 1));
    // A text shaped like a cell record, with its own line break, must come back as text and not be
    // read as a record.
    before.window.Text1_Change(3, "cell - 0 5\n");
    BareWindow after;
    const std::optional<KeptBoard> kept = ReadKeptText(before.Kept());
    QVERIFY(kept.has_value());
    after.window.Restore(*kept);
    CompareBoards(after, before);
  }

  void a_damaged_text_is_not_read_data() {
    QTest::addColumn<QByteArray>("text");
    BareWindow played;
    // The played board holds the records the rows below edit: step 2 after two fills, and an empty
    // cell written as "cell - 0 0".
    played.Play(scenarios::Then(scenarios::CascadeGivens(),
                                {{scenarios::Do::kFill}, {scenarios::Do::kFill}}));
    const std::string good = played.Kept(3);
    QVERIFY(ReadKeptText(good).has_value());
    // Edits the first occurrence of `from`. If the kept text lacks it, qFatal stops the run, so a
    // changed format cannot quietly leave a row that holds the good text.
    auto replaced = [&](std::string_view from, std::string_view to) {
      std::string text = good;
      const std::size_t at = text.find(from);
      if (at == std::string::npos) qFatal("no %s in the kept text", std::string(from).c_str());
      return QByteArray::fromStdString(text.replace(at, from.size(), to));
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not written by the page") << QByteArray("{\"cells\": [1, 2, 3]}");
    QTest::newRow("another version") << replaced("board 1\n", "board 2\n");
    QTest::newRow("step past the count's range") << replaced("step 2\n", "step 32768\n");
    QTest::newRow("step below zero") << replaced("step 2\n", "step -1\n");
    QTest::newRow("step too long for any integer")
        << replaced("step 2\n", "step 99999999999999999999999\n");
    QTest::newRow("focus past the last cell") << replaced("focus 3\n", "focus 36\n");
    // Numbers only as the page writes them.
    QTest::newRow("a step with leading zeros") << replaced("step 2\n", "step 002\n");
    // Each row changes one record of an otherwise good text, so a read that succeeds shows that
    // this one flaw alone went unnoticed.
    QTest::newRow("a zero with a leading zero") << replaced("cell - 0 0\n", "cell - 00 0\n");
    QTest::newRow("a focus with a leading zero") << replaced("focus 3\n", "focus 03\n");
    QTest::newRow("no focus written -01") << replaced("focus 3\n", "focus -01\n");
    QTest::newRow("a focus of -0") << replaced("focus 3\n", "focus -0\n");
    QTest::newRow("a step with a plus sign") << replaced("step 2\n", "step +2\n");
    QTest::newRow("a length with a plus sign") << replaced("cell - 0 0\n", "cell - 0 +0\n");
    QTest::newRow("a cell filled in a later step than counted")
        << replaced("cell 00ff00 1 1\n", "cell 00ff00 3 1\n");
    QTest::newRow("an empty cell filled in a step") << replaced("cell - 0 0\n", "cell - 1 0\n");
    // A fill step writes one digit 1-6, never anything else.
    QTest::newRow("a fill step over a word") << replaced("cell - 0 0\n\n", "cell - 1 5\nhello\n");
    QTest::newRow("a fill step over a 7") << replaced("cell - 0 0\n\n", "cell - 1 1\n7\n");
    QTest::newRow("a fill step over two digits") << replaced("cell - 0 0\n\n", "cell - 1 2\n12\n");
    QTest::newRow("a text longer than what follows")
        << replaced("cell - 0 0\n", "cell - 0 99999999\n");
    QTest::newRow("a length below zero") << replaced("cell - 0 0\n", "cell - 0 -1\n");
    QTest::newRow("a colour not in hex") << replaced("cell 00ff00", "cell 00fg00");
    QTest::newRow("a colour cut short") << replaced("cell 00ff00 1", "cell 00ff 1");
    QTest::newRow("bold neither 0 nor 1") << replaced("label 1 ", "label 2 ");
    QTest::newRow("a label missing") << replaced("label 1 000000\nend\n", "end\n");
    QTest::newRow("more after the end") << replaced("end\n", "end\nend\n");
    QTest::newRow("huge: a cell of 50 MB of line breaks")
        << replaced("cell - 0 0\n\n", "cell - 0 0\n\n" + std::string(50'000'000, '\n'));
  }
  void a_damaged_text_is_not_read() {
    QFETCH(QByteArray, text);
    // The text goes in as a view with its size, so embedded bytes and the huge row are passed
    // whole.
    QVERIFY(!ReadKeptText(std::string_view(text.constData(), text.size())).has_value());
  }

  // Wherever the text breaks off, nothing of it is read.
  void a_text_cut_short_is_not_read() {
    BareWindow played;
    played.Play(scenarios::Then(scenarios::CascadeGivens(), scenarios::FillSteps(1)));
    // A text with a space in it makes some cut points fall inside that cell's text.
    played.window.Text1_Change(0, "x y");
    const std::string good = played.Kept();
    // Every strict prefix is tried, from the empty one to one byte short. None may be read.
    for (std::size_t size = 0; size < good.size(); ++size) {
      // A copy of its own, so that a read past its end is one that the sanitizer sees.
      const std::string cut = good.substr(0, size);
      if (ReadKeptText(cut).has_value())
        QFAIL(("read when cut to " + std::to_string(size)).c_str());
    }
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication rather than a QApplication.
QTEST_GUILESS_MAIN(TestKeptBoard)
#include "test_kept_board.moc"
