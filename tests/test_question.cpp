// The open question in the behaviour alone: what the controls are told to show and close, as
// every way of changing the board and every kind of event arrives, and where the bubble stands
// on each layout.
#include <QTest>
#include <string>
#include <vector>

#include "logic/board.h"
#include "tests/bare_controls.h"
#include "window/muligheter.h"
#include "window/question.h"

using sudoku::CellAt;
using sudoku::kCellCount;
using sudoku::Question;
using sudoku::QuestionEvent;
using sudoku::QuestionPlace;
using sudoku::QuestionRoom;
namespace layout = sudoku::layout;

namespace {

// Controls that hold what a cell is given, and count what they are told of the question.
class QuestionControls final : public sudoku::BareControls {
 public:
  int shown = 0;
  int closed = 0;
  bool open = false;
  void ShowQuestion(const Question& question) override {
    // The behaviour holds what is shown by the time the controls hear of it.
    QVERIFY(window->question().has_value());
    QCOMPARE(window->question()->sentences, question.sentences);
    ++shown;
    open = true;
  }
  void CloseQuestion(const Question&) override {
    QVERIFY(!window->question().has_value());
    ++closed;
    open = false;
  }
};

struct Window {
  QuestionControls controls;
  sudoku::Muligheter window{controls};
  Window() {
    controls.window = &window;
    window.Form_Load();
  }
  void Type(int cell, const std::string& text) { window.Text1_Change(cell, text); }
  void Ask(int cell) {
    const sudoku::KeyAnswer answer =
        window.Text1_KeyDown(cell, sudoku::GridKey::kWhy, sudoku::CellCaret{});
    QVERIFY(answer.handled);
    QVERIFY(!answer.words.empty());
  }
};

// How a change reaches the behaviour; each path a front-end has ends in one of these.
enum class Change {
  kTyped,
  kSameTextAgain,
  kOtherCell,
  kEmptied,
  kPussUt,
  kFyllInn,
  kFyllInnNothingSure,
  kRestored,
};

enum class Expect { kOpen, kClosed, kClosedAndConsumed };

// What comes between two presses of a unit key, each as a front-end forwards it: a key first as
// the question's event, then, for a grid key, to Text1_KeyDown.
enum class Between {
  kNothing,
  kAltAlone,             // the modifier pressed alone, as it is before Alt+R
  kAltRWithoutItsEvent,  // a front-end that forwards no event for the unit key itself
  kAltK,                 // another unit's key
  kAltH,                 // the why key
  kRightAndBack,         // two arrows: the same row again, but keys came between
  kDigitTyped,           // a key that changes the board
  kBoardChangedNoKey,    // an accessible action or a drop, with no key
  kEscape,
  kClick,
  kNewRoom,  // the page scrolled or the window resized: the room told again as the key comes
};

// 6 in row 1, 3 above the asked cell, 4 below in its column, 1 in row 2, 3 in column 6: the 3 of
// row 2 has one place, column 4.
constexpr std::pair<int, const char*> kRowTwoBoard[] = {{CellAt(1, 1), "6"},
                                                        {CellAt(1, 3), "3"},
                                                        {CellAt(6, 3), "4"},
                                                        {CellAt(2, 5), "1"},
                                                        {CellAt(5, 6), "3"}};
constexpr char kRowTwoRead[] = "Rad 2: tom, tom, tom, tom, 1, tom. Mangler 2, 3, 4, 5, 6.";
constexpr char kRowTwoWhere[] =
    "Rad 2: 2 kan stå i kolonne 1, 2, 3, 4 og 6. 3 kan bare stå i kolonne 4. 4 kan stå i kolonne "
    "1, 2, 4 og 6. 5 kan stå i kolonne 1, 2, 3, 4 og 6. 6 kan stå i kolonne 4 og 6.";

bool Intersect(const layout::Rect& a, const layout::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

QString Describe(const layout::Rect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// The page's compact layouts, as CSS pixels in twips: where its grid stands, in a viewport.
constexpr int Css(double pixels) { return static_cast<int>(pixels * layout::kTwipsPerPixel); }

}  // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(Between)
Q_DECLARE_METATYPE(sudoku::QuestionKind)
Q_DECLARE_METATYPE(QuestionEvent)
Q_DECLARE_METATYPE(QuestionRoom)
Q_DECLARE_METATYPE(QuestionPlace::Side)

class QuestionTest : public QObject {
  Q_OBJECT

 private slots:
  // Any change of the board, by whatever path it arrives, closes the question: its words spoke
  // of the board before. A text reported again unchanged is no change.
  void BoardChangeCloses_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a digit typed, pasted, dropped or set by an accessible action")
        << Change::kTyped << true;
    QTest::newRow("an input method's commit reporting the same text again")
        << Change::kSameTextAgain << false;
    QTest::newRow("a cell the question does not name") << Change::kOtherCell << true;
    QTest::newRow("a named cell emptied") << Change::kEmptied << true;
    QTest::newRow("Puss ut, clicked or pressed by an accessible action") << Change::kPussUt << true;
    QTest::newRow("Fyll inn sikre filling cells") << Change::kFyllInn << true;
    QTest::newRow("Fyll inn sikre with nothing sure") << Change::kFyllInnNothingSure << true;
    QTest::newRow("a kept board restored") << Change::kRestored << true;
  }
  void BoardChangeCloses() {
    QFETCH(Change, change);
    QFETCH(bool, closes);
    Window w;
    // 1 in the row, 3 in the column: cell (2, 3) keeps 2, 4, 5, 6.
    w.Type(CellAt(2, 5), "1");
    w.Type(CellAt(1, 3), "3");
    const int asked = CellAt(2, 3);
    if (change == Change::kFyllInn) {
      for (int column = 1; column <= 5; ++column) w.Type(CellAt(6, column), std::to_string(column));
    }
    w.Ask(asked);
    QVERIFY(w.controls.open);
    QCOMPARE(w.window.question()->subject.cell, asked);
    QVERIFY(w.window.question()->marked.test(CellAt(2, 5)));

    switch (change) {
      case Change::kTyped:
        w.Type(asked, "2");
        break;
      case Change::kSameTextAgain:
        w.Type(CellAt(2, 5), "1");
        break;
      case Change::kOtherCell:
        w.Type(CellAt(6, 6), "x");
        break;
      case Change::kEmptied:
        w.Type(CellAt(2, 5), "");
        break;
      case Change::kPussUt:
        w.window.Puss_ut_knappen_Click();
        break;
      case Change::kFyllInn:
      case Change::kFyllInnNothingSure:
        w.window.Fyll_inn_knappen_Click();
        break;
      case Change::kRestored:
        w.window.Restore(sudoku::KeptBoard{});
        break;
    }
    QCOMPARE(w.controls.open, !closes);
    QCOMPARE(w.window.question().has_value(), !closes);
    QCOMPARE(w.controls.closed, closes ? 1 : 0);
  }

  // What each event does to an open question, and whether it then does its own job; with no
  // question open, no event is taken from its own job.
  void EventsOnTheQuestion_data() {
    QTest::addColumn<QuestionEvent>("event");
    QTest::addColumn<Expect>("expect");
    QTest::newRow("Escape only closes") << QuestionEvent::kEscape << Expect::kClosedAndConsumed;
    QTest::newRow("another key closes and does its job") << QuestionEvent::kKey << Expect::kClosed;
    QTest::newRow("Shift, Ctrl, Alt or CapsLock alone leaves it")
        << QuestionEvent::kModifierAlone << Expect::kOpen;
    QTest::newRow("a click or tap") << QuestionEvent::kClickOrTap << Expect::kClosed;
    QTest::newRow("the focus leaving the cell") << QuestionEvent::kFocusLeft << Expect::kClosed;
    QTest::newRow("a new size") << QuestionEvent::kResize << Expect::kClosed;
    QTest::newRow("a new scale") << QuestionEvent::kScaleChanged << Expect::kClosed;
    QTest::newRow("a change of the board") << QuestionEvent::kBoardChanged << Expect::kClosed;
  }
  void EventsOnTheQuestion() {
    QFETCH(QuestionEvent, event);
    QFETCH(Expect, expect);
    Window w;
    QVERIFY(!w.window.Question_Event(event));  // nothing open: nothing to close, nothing taken
    QCOMPARE(w.controls.closed, 0);
    w.Type(0, "1");
    w.Ask(1);
    QCOMPARE(w.window.Question_Event(event), expect == Expect::kClosedAndConsumed);
    QCOMPARE(w.controls.open, expect == Expect::kOpen);
    QCOMPARE(w.controls.closed, expect == Expect::kOpen ? 0 : 1);
  }

  // A unit key pressed again at once, with nothing but a modifier between, says where the unit's
  // missing digits can go, and shows it with the unit outlined and a digit's one place marked;
  // anything else between, and it reads the unit again.
  void UnitKeyPressedAgain_data() {
    using Kind = sudoku::QuestionKind;
    QTest::addColumn<Between>("between");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("words");
    const QString read = QString::fromUtf8(kRowTwoRead), where = QString::fromUtf8(kRowTwoWhere);
    QTest::newRow("nothing: the second press") << Between::kNothing << Kind::kUnitWhere << where;
    QTest::newRow("Alt alone keeps it") << Between::kAltAlone << Kind::kUnitWhere << where;
    QTest::newRow("a second press not forwarded as an event, then a third: where again")
        << Between::kAltRWithoutItsEvent << Kind::kUnitWhere << where;
    QTest::newRow("another unit's key") << Between::kAltK << Kind::kUnit << read;
    QTest::newRow("the why key") << Between::kAltH << Kind::kUnit << read;
    QTest::newRow("arrows away and back to the same row")
        << Between::kRightAndBack << Kind::kUnit << read;
    QTest::newRow("a digit typed: the first again, of the new board")
        << Between::kDigitTyped << Kind::kUnit
        << QString::fromUtf8("Rad 2: tom, tom, 2, tom, 1, tom. Mangler 3, 4, 5, 6.");
    QTest::newRow("a change of the board with no key")
        << Between::kBoardChangedNoKey << Kind::kUnit
        << QString::fromUtf8("Rad 2: tom, tom, tom, tom, 1, tom. Mangler 2, 3, 4, 5, 6.");
    QTest::newRow("Escape") << Between::kEscape << Kind::kUnit << read;
    QTest::newRow("a click") << Between::kClick << Kind::kUnit << read;
    QTest::newRow("a new room as the key comes, which closes the first")
        << Between::kNewRoom << Kind::kUnitWhere << where;
  }
  void UnitKeyPressedAgain() {
    QFETCH(Between, between);
    Window w;
    for (const auto& [cell, text] : kRowTwoBoard) w.Type(cell, text);
    const int asked = CellAt(2, 3);
    auto press = [&](sudoku::GridKey key, bool forwarded = true) {
      if (forwarded) w.window.Question_Event(QuestionEvent::kKey);
      return w.window.Text1_KeyDown(asked, key, sudoku::CellCaret{});
    };
    const sudoku::KeyAnswer first = press(sudoku::GridKey::kReadRow);
    QCOMPARE(QString::fromStdString(first.words), QString::fromUtf8(kRowTwoRead));
    QVERIFY(!first.question);  // the behaviour has taken it and shows it
    QCOMPARE(w.window.question()->kind, sudoku::QuestionKind::kUnit);
    QCOMPARE(
        w.window.question()->sentences,
        (std::vector<std::string>{"Rad 2: tom, tom, tom, tom, 1, tom.", "Mangler 2, 3, 4, 5, 6."}));
    QVERIFY(w.window.question()->marked.none());
    QVERIFY((w.window.question()->subject.unit == sudoku::UnitRef{sudoku::UnitKind::kRow, 2}));

    switch (between) {
      case Between::kNothing:
        break;
      case Between::kAltAlone:
        w.window.Question_Event(QuestionEvent::kModifierAlone);
        break;
      case Between::kAltRWithoutItsEvent:
        press(sudoku::GridKey::kReadRow, /*forwarded=*/false);
        QCOMPARE(w.window.question()->kind, sudoku::QuestionKind::kUnitWhere);
        break;
      case Between::kAltK:
        press(sudoku::GridKey::kReadColumn);
        break;
      case Between::kAltH:
        press(sudoku::GridKey::kWhy);
        break;
      case Between::kRightAndBack:
        QCOMPARE(press(sudoku::GridKey::kRight).focus, asked + 1);
        w.window.Question_Event(QuestionEvent::kFocusLeft);
        w.window.Question_Event(QuestionEvent::kKey);
        QCOMPARE(w.window.Text1_KeyDown(asked + 1, sudoku::GridKey::kLeft, {}).focus, asked);
        break;
      case Between::kDigitTyped:
        w.window.Question_Event(QuestionEvent::kKey);
        w.Type(asked, "2");
        break;
      case Between::kBoardChangedNoKey:
        w.Type(CellAt(6, 6), "x");
        break;
      case Between::kEscape:
        w.window.Question_Event(QuestionEvent::kEscape);
        break;
      case Between::kClick:
        w.window.Question_Event(QuestionEvent::kClickOrTap);
        break;
      case Between::kNewRoom:
        w.window.Question_Event(QuestionEvent::kKey);
        w.window.Form_Resize(QuestionRoom{.width = 19200, .height = 14000});
        QVERIFY(!w.window.question());
        QCOMPARE(w.window.Text1_KeyDown(asked, sudoku::GridKey::kReadRow, {}).words,
                 std::string(kRowTwoWhere));
        return;
    }
    const sudoku::KeyAnswer second = press(sudoku::GridKey::kReadRow);
    QTEST(QString::fromStdString(second.words), "words");
    QTEST(w.window.question()->kind, "kind");
    QVERIFY((w.window.question()->subject.unit == sudoku::UnitRef{sudoku::UnitKind::kRow, 2}));
    QCOMPARE(w.window.question()->subject.cell, asked);
    // The one place of a digit that has one is marked; the unit itself is outlined as a whole.
    std::bitset<kCellCount> marked;
    if (w.window.question()->kind == sudoku::QuestionKind::kUnitWhere) marked.set(CellAt(2, 4));
    QCOMPARE(w.window.question()->marked, marked);
    QCOMPARE(sudoku::DrawnCells(*w.window.question()).count(), std::size_t{6});
  }

  // The unit's whole rectangle, for a row, a column and a box of each band.
  void UnitSpans() {
    using sudoku::UnitKind;
    QCOMPARE(sudoku::SpanOf({UnitKind::kRow, 2}).first, CellAt(2, 1));
    QCOMPARE(sudoku::SpanOf({UnitKind::kRow, 2}).last, CellAt(2, 6));
    QCOMPARE(sudoku::SpanOf({UnitKind::kColumn, 6}).first, CellAt(1, 6));
    QCOMPARE(sudoku::SpanOf({UnitKind::kColumn, 6}).last, CellAt(6, 6));
    QCOMPARE(sudoku::SpanOf({UnitKind::kBox, 1}).first, CellAt(1, 1));
    QCOMPARE(sudoku::SpanOf({UnitKind::kBox, 1}).last, CellAt(2, 3));
    QCOMPARE(sudoku::SpanOf({UnitKind::kBox, 6}).first, CellAt(5, 4));
    QCOMPARE(sudoku::SpanOf({UnitKind::kBox, 6}).last, CellAt(6, 6));
    // A cell drawn on its own outlines the sides on its unit's edge; a marked cell all four.
    Question box;
    box.kind = sudoku::QuestionKind::kUnitWhere;
    box.subject = {.cell = CellAt(3, 5), .unit = sudoku::UnitRef{UnitKind::kBox, 4}};
    box.marked.set(CellAt(4, 5));
    using Sides = sudoku::CellSides;
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(3, 4)), (Sides{true, true, false, false}));
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(3, 5)), (Sides{false, true, false, false}));
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(4, 6)), (Sides{false, false, true, true}));
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(4, 5)), (Sides{true, true, true, true}));
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(3, 3)), Sides{});
    QCOMPARE(sudoku::OutlinedSides(box, CellAt(5, 4)), Sides{});
  }

  // A new room closes it; the same room told again (a front-end tells it at each resize event)
  // does not. Asked again, the question is asked anew: the old one is closed first.
  void RoomAndAskingAgain() {
    Window w;
    w.Ask(0);
    w.window.Form_Resize(QuestionRoom{});  // the layout's own size, as it starts
    QVERIFY(w.controls.open);
    w.window.Form_Resize(QuestionRoom{.width = 19200, .height = 14000});
    QVERIFY(!w.controls.open);
    w.Ask(0);
    w.Ask(7);
    QCOMPARE(w.controls.shown, 3);
    QCOMPARE(w.controls.closed, 2);
    QCOMPARE(w.window.question()->subject.cell, 7);
    // Placed in the room told last.
    QCOMPARE(w.window.question()->place.left,
             layout::kShape1.left + layout::kShape1.width + sudoku::kQuestionGap);
  }

  // On every layout, for every cell and bubbles of a line up to many: the bubble lies inside the
  // window and covers no cell; beside the grid it stands level with the asked cell's row when
  // the grid's height lets it.
  void PlacedClearOfTheCells_data() {
    QTest::addColumn<QuestionRoom>("room");
    QTest::addColumn<QuestionPlace::Side>("side");
    QTest::addColumn<int>("width");
    using Side = QuestionPlace::Side;
    QTest::newRow("the desktop window as laid out")
        << QuestionRoom{} << Side::kBeside << sudoku::kQuestionWidest;
    QTest::newRow("the desktop window maximised") << QuestionRoom{.width = 19200, .height = 14500}
                                                  << Side::kBeside << sudoku::kQuestionWidest;
    // The room beside the grid narrows the bubble, down to its narrowest.
    const int beside = layout::kShape1.left + layout::kShape1.width + sudoku::kQuestionGap;
    QTest::newRow("a window that leaves it narrower")
        << QuestionRoom{.width = beside + 3000, .height = 8175} << Side::kBeside << 3000;
    QTest::newRow("a window too narrow beside the grid")
        << QuestionRoom{.width = 4500, .height = 8175} << Side::kBelow << 4500;
    QTest::newRow("a window narrow and short, more room above the grid than below")
        << QuestionRoom{.width = 4500, .height = 4000, .grid = {660, 1500, 2385, 2385}}
        << Side::kAbove << 4500;
    // The page upright on a phone: the grid across the column, 318 pixels, at its top.
    QTest::newRow("the page upright on a phone")
        << QuestionRoom{.width = Css(360),
                        .height = Css(640),
                        .grid = {Css(21), Css(4), Css(318), Css(318)}}
        << Side::kBelow << sudoku::kQuestionWidest;
    QTest::newRow("the page upright, scrolled so that the grid stands low")
        << QuestionRoom{.width = Css(360),
                        .height = Css(700),
                        .grid = {Css(21), Css(380), Css(318), Css(318)}}
        << Side::kAbove << sudoku::kQuestionWidest;
    QTest::newRow("the page sideways on a phone")
        << QuestionRoom{.width = Css(740),
                        .height = Css(360),
                        .grid = {Css(8), Css(8), Css(281), Css(281)}}
        << Side::kBeside << sudoku::kQuestionWidest;
  }
  void PlacedClearOfTheCells() {
    QFETCH(QuestionRoom, room);
    QFETCH(QuestionPlace::Side, side);
    QFETCH(int, width);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const QuestionPlace place = sudoku::PlaceQuestion(room, cell);
      QCOMPARE(place.side, side);
      QCOMPARE(place.width, width);
      for (int height : {600, 1500, 2385, 3000}) {
        // A bubble too tall for the room on its side may have to cover cells; these fit.
        const bool fits =
            side == QuestionPlace::Side::kBeside
                ? height <= room.height
                : height <=
                      (side == QuestionPlace::Side::kBelow ? room.height - place.top : place.top);
        if (!fits) continue;
        const layout::Rect box = sudoku::QuestionBox(place, width, height);
        const QString where =
            QStringLiteral("cell %1, %2 high: %3").arg(cell).arg(height).arg(Describe(box));
        QVERIFY2(box.left >= 0 && box.top >= 0 && box.left + box.width <= room.width &&
                     box.top + box.height <= room.height,
                 qPrintable(where));
        for (int other = 0; other < kCellCount; ++other)
          QVERIFY2(!Intersect(box, sudoku::CellInRoom(room, other)),
                   qPrintable(where + QStringLiteral(" covers cell %1").arg(other)));
        const layout::Rect asked = sudoku::CellInRoom(room, cell);
        if (side == QuestionPlace::Side::kBeside && height <= room.grid.height)
          QVERIFY2(box.top <= asked.top && box.top + box.height > asked.top, qPrintable(where));
      }
    }
  }

  // A window smaller than the grid, as a browser zoomed to 400 % shows it: the bubble stands
  // inside the window, beside the asked cell, which it never covers.
  void BesideTheCellInAWindowSmallerThanTheGrid() {
    const QuestionRoom room{
        .width = Css(305), .height = Css(256), .grid = {0, Css(4), Css(305), Css(305)}};
    for (int cell = 0; cell < kCellCount; ++cell) {
      const layout::Rect asked = sudoku::CellInRoom(room, cell);
      if (asked.top + asked.height > room.height)
        continue;  // scrolled into view before it is asked
      const layout::Rect box =
          sudoku::QuestionBox(sudoku::PlaceQuestion(room, cell), Css(305), Css(60));
      const QString where = QStringLiteral("cell %1: %2").arg(cell).arg(Describe(box));
      QVERIFY2(box.left >= 0 && box.top >= 0 && box.left + box.width <= room.width &&
                   box.top + box.height <= room.height,
               qPrintable(where));
      QVERIFY2(!Intersect(box, asked), qPrintable(where));
    }
  }

  // The closing rule has one row for each event, and Escape alone is taken from its own job.
  void OneRowForEachEvent() {
    for (const sudoku::QuestionEnd& end : sudoku::kQuestionEnds) {
      QCOMPARE(&sudoku::EndOn(end.event), &end);
      QCOMPARE(end.consumed, end.event == QuestionEvent::kEscape);
    }
  }
};

QTEST_MAIN(QuestionTest)
#include "test_question.moc"
