// "Hvorfor?" in the Qt window, as a user meets it: Alt+H in a cell is heard once, shows the same
// words beside the cell inside the window and outlines the cells they name, and changes nothing
// else; whatever the user does next closes it, and then every pixel is as it was. Read from the
// window's pixels, at whatever display scale the test runs (QT_SCALE_FACTOR).
#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "logic/board.h"
#include "tests/heard_announcements.h"
#include "tests/window_fixture.h"
#include "window/colour_scheme.h"
#include "window/qt/question_bubble.h"

using sudoku::CellAt;
using sudoku::kCellCount;
using sudoku::qt::QuestionBubble;

namespace {

// Cell index and text, as a table row gives them.
using Texts = QList<QPair<int, QString>>;

// 1 in row 2, 3 in column 3 and in box 1, 4 in column 3, 6 in box 1: cell (2, 3) has 2 and 5
// left.
const Texts kTwoLeft = {
    {CellAt(2, 5), "1"}, {CellAt(1, 3), "3"}, {CellAt(6, 3), "4"}, {CellAt(1, 1), "6"}};
const QString kTwoLeftWords = QString::fromUtf8(
    "Rute rad 2, kolonne 3: muligheter 2 og 5. 1 står i raden, i kolonne 5. 3 og 4 står i "
    "kolonnen, i rad 1 og rad 6. 6 står i boksen, i rad 1, kolonne 1.");
const QList<int> kTwoLeftMarked = {CellAt(1, 1), CellAt(1, 3), CellAt(2, 5), CellAt(6, 3)};

const QColor kMark = sudoku::qt::ToQColor(sudoku::kWhyMark);  // as the light scheme draws it

// The window shown and active, the board typed, and the focus in `cell`, with the caret drawn
// steadily: a blink would change the pixels between two looks.
void Prepare(MuligheterWindow& window, const Texts& texts, int cell) {
  QApplication::setCursorFlashTime(0);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  for (const auto& [at, text] : texts) fixture::Type(window.Text1(at), text);
  window.Text1(cell)->setFocus();
  QApplication::processEvents();
  QCOMPARE(QApplication::focusWidget(), window.Text1(cell));
}

void AskWhy(MuligheterWindow& window, int cell) {
  QTest::keyClick(window.Text1(cell), Qt::Key_H, Qt::AltModifier);
}

// What the screen shows of the window once it has painted what is due: not painted anew for the
// test, so that a place left unpainted still shows what it showed before. The offscreen platform
// hands back the screen's pixels only at 100 %; at another scale the window is painted anew.
QImage Look(MuligheterWindow& window) {
  QApplication::processEvents();
  if (window.devicePixelRatioF() != 1) return window.grab().toImage();
  return window.screen()->grabWindow(window.winId()).toImage();
}

// A cell's place on the screen's pixels, in the picture of the window.
QRect OnScreen(const QRect& place, qreal ratio) {
  return QRect(QPoint(std::lround(place.left() * ratio), std::lround(place.top() * ratio)),
               QPoint(std::lround((place.right() + 1) * ratio) - 1,
                      std::lround((place.bottom() + 1) * ratio) - 1));
}

int MarkPixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == kMark;
  return count;
}

// The cells drawn with an outline in the mark colour: its four sides, one layout pixel in from
// the cell's edge. A cell drawn with any pixel of that colour but no whole outline is named as
// stray, -1 - cell.
QList<int> OutlinedCells(MuligheterWindow& window, const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  QList<int> outlined;
  for (int i = 0; i < kCellCount; ++i) {
    const QRect place = window.Text1(i)->geometry();
    const QPoint middle = place.center();
    auto at = [&](int x, int y) {
      return image.pixelColor(std::lround(x * ratio), std::lround(y * ratio));
    };
    if (at(place.left() + 1, middle.y()) == kMark && at(place.right() - 1, middle.y()) == kMark &&
        at(middle.x(), place.top() + 1) == kMark && at(middle.x(), place.bottom() - 1) == kMark)
      outlined << i;
    else if (MarkPixels(image, OnScreen(place, ratio)) > 0)
      outlined << -1 - i;
  }
  return outlined;
}

// Whether the unit from cell `first` to cell `last` is outlined: the lines just outside it, at the
// middle of each side, drawn in the mark colour.
bool UnitOutlined(MuligheterWindow& window, const QImage& image, int first, int last) {
  const qreal ratio = image.devicePixelRatio();
  const QRect unit(window.Text1(first)->geometry().topLeft(),
                   window.Text1(last)->geometry().bottomRight());
  const QPoint middle = OnScreen(unit, ratio).center();
  const int left = std::lround(unit.left() * ratio) - 1, top = std::lround(unit.top() * ratio) - 1;
  const int right = std::lround((unit.right() + 2) * ratio) - 1;
  const int bottom = std::lround((unit.bottom() + 2) * ratio) - 1;
  return image.pixelColor(left, middle.y()) == kMark &&
         image.pixelColor(right, middle.y()) == kMark &&
         image.pixelColor(middle.x(), top) == kMark &&
         image.pixelColor(middle.x(), bottom) == kMark;
}

QString ShownWords(const QuestionBubble* bubble) { return bubble->text().replace(u'\n', u' '); }

// What closes the question; each key or click still does its own work.
enum class Next {
  kEscape,
  kDigit,
  kArrow,
  kTab,
  kClickOnACell,
  kClickOnALabel,
  kFocusToAButton,
  kWindowLeft,
  kResized
};

// A change of the board that comes with no key.
enum class Change { kPussUtPressed, kTextSetAccessibly, kTextEditedAccessibly };

}  // namespace

Q_DECLARE_METATYPE(Next)
Q_DECLARE_METATYPE(Change)

class WindowWhy : public QObject {
  Q_OBJECT

 private slots:
  void AskedInACell_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("an empty cell with two candidates")
        << kTwoLeft << CellAt(2, 3) << kTwoLeftWords << kTwoLeftMarked;
    QTest::newRow("the bottom row's last cell, a clash")
        << Texts{{CellAt(6, 6), "5"}, {CellAt(6, 1), "5"}, {CellAt(5, 4), "2"}} << CellAt(6, 6)
        << QString::fromUtf8("Rute rad 6, kolonne 6: 5. 5 står også i raden, i kolonne 1.")
        << QList<int>{CellAt(6, 1)};
    QTest::newRow("nothing to name, no outline")
        << Texts{} << CellAt(4, 1) << "Rute rad 4, kolonne 1: muligheter 1, 2, 3, 4, 5 og 6."
        << QList<int>{};
  }
  void AskedInACell() {
    QFETCH(Texts, texts);
    QFETCH(int, cell);
    QFETCH(QString, words);
    QFETCH(QList<int>, marked);
    MuligheterWindow window;
    Prepare(window, texts, cell);
    QLineEdit* asked = window.Text1(cell);
    const QString text = asked->text();
    const int caret = asked->cursorPosition();
    const QImage before = Look(window);
    QCOMPARE(OutlinedCells(window, before), QList<int>{});
    HeardAnnouncements heard(window);

    AskWhy(window, cell);
    QCOMPARE(heard.Take(), QStringList{words});
    QuestionBubble* bubble = window.Bubble();
    QVERIFY(bubble->isVisible());
    QCOMPARE(ShownWords(bubble), words);
    QCOMPARE(asked->text(), text);
    QCOMPARE(asked->cursorPosition(), caret);
    QCOMPARE(QApplication::focusWidget(), asked);

    // Inside the window, level with the cell, and to the right of the grid: it hides no cell.
    const QRect at = bubble->geometry();
    QVERIFY2(window.rect().contains(at), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(at.x())
                                                        .arg(at.y())
                                                        .arg(at.width())
                                                        .arg(at.height())));
    QVERIFY(at.top() <= asked->geometry().top() && at.bottom() >= asked->geometry().bottom());
    for (int i = 0; i < kCellCount; ++i) QVERIFY(!at.intersects(window.Text1(i)->geometry()));

    const QImage open = Look(window);
    QCOMPARE(OutlinedCells(window, open), marked);
    // The bubble is drawn: its edge in the mark colour, and words on it.
    const QRect drawn = OnScreen(at, open.devicePixelRatio());
    QCOMPARE(open.pixelColor(drawn.topLeft()), kMark);
    QCOMPARE(open.pixelColor(drawn.bottomRight()), kMark);
    QVERIFY(open.copy(drawn) != before.copy(drawn));

    // Escape only closes: every pixel as before, the text, caret and focus as they were.
    QTest::keyClick(asked, Qt::Key_Escape);
    QVERIFY(!bubble->isVisible());
    QCOMPARE(Look(window), before);
    QCOMPARE(asked->text(), text);
    QCOMPARE(asked->cursorPosition(), caret);
    QCOMPARE(QApplication::focusWidget(), asked);
    QCOMPARE(heard.Take(), QStringList{});
  }

  // The next key, click or change of focus closes the question, and the cells it named look as
  // before; the key or click does what it always does. A modifier alone leaves it open.
  void WhatComesNextCloses_data() {
    QTest::addColumn<Next>("next");
    QTest::addColumn<int>("focus");  // the cell with the focus after it; -1: none
    QTest::addColumn<QString>("text");
    const int asked = CellAt(2, 3);
    QTest::newRow("Escape, which only closes") << Next::kEscape << asked << "";
    QTest::newRow("a digit, typed") << Next::kDigit << asked << "2";
    QTest::newRow("an arrow, which moves") << Next::kArrow << CellAt(3, 3) << "";
    QTest::newRow("Tab, which moves") << Next::kTab << CellAt(2, 4) << "";
    QTest::newRow("a click on another cell") << Next::kClickOnACell << CellAt(5, 5) << "";
    QTest::newRow("a click that leaves the focus") << Next::kClickOnALabel << asked << "";
    QTest::newRow("the focus to a button") << Next::kFocusToAButton << -1 << "";
    QTest::newRow("another window taking the focus") << Next::kWindowLeft << -1 << "";
    QTest::newRow("a new size of the window") << Next::kResized << asked << "";
  }
  void WhatComesNextCloses() {
    QFETCH(Next, next);
    QFETCH(int, focus);
    QFETCH(QString, text);
    MuligheterWindow window;
    const int asked = CellAt(2, 3);
    Prepare(window, kTwoLeft, asked);
    const QImage before = Look(window);
    AskWhy(window, asked);
    // Alt pressed and let go again, Shift, Ctrl or CapsLock: the question stands.
    QTest::keyClick(window.Text1(asked), Qt::Key_Alt);
    QTest::keyClick(window.Text1(asked), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(window.Text1(asked), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(window.Text1(asked), Qt::Key_CapsLock);
    QVERIFY(window.Bubble()->isVisible());
    QCOMPARE(OutlinedCells(window, Look(window)), kTwoLeftMarked);

    QWidget other;
    switch (next) {
      case Next::kEscape:
        QTest::keyClick(window.Text1(asked), Qt::Key_Escape);
        break;
      case Next::kDigit:
        QTest::keyClick(window.Text1(asked), Qt::Key_2);
        break;
      case Next::kArrow:
        QTest::keyClick(window.Text1(asked), Qt::Key_Down);
        break;
      case Next::kTab:
        QTest::keyClick(window.Text1(asked), Qt::Key_Tab);
        break;
      case Next::kClickOnACell:
        QTest::mouseClick(window.Text1(CellAt(5, 5)), Qt::LeftButton);
        break;
      case Next::kClickOnALabel:
        QTest::mouseClick(window.Mulighter(0), Qt::LeftButton);
        break;
      case Next::kFocusToAButton:
        window.Fyll_inn_knappen()->setFocus(Qt::TabFocusReason);
        break;
      case Next::kWindowLeft:
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
      case Next::kResized:
        window.setWindowState(Qt::WindowNoState);
        window.resize(window.width() - 40, window.height() - 40);
        QTRY_VERIFY(!window.Bubble()->isVisible());
        break;
    }
    QVERIFY(!window.Bubble()->isVisible());
    const QImage after = Look(window);
    QCOMPARE(OutlinedCells(window, after), QList<int>{});
    const qreal ratio = after.devicePixelRatio();
    for (int i : kTwoLeftMarked) {
      const QRect place = OnScreen(window.Text1(i)->geometry(), ratio);
      QVERIFY2(after.copy(place) == before.copy(place), qPrintable(QString::number(i)));
    }
    if (next == Next::kEscape) QCOMPARE(after, before);
    QCOMPARE(window.Text1(asked)->text(), text);
    if (focus >= 0) QCOMPARE(QApplication::focusWidget(), window.Text1(focus));
  }

  // A change that comes with no key or click, as a switch user's or a screen reader's command, a
  // drop or an input method makes it: the question closes all the same, and the window looks
  // exactly as the same window where no question was asked.
  void ChangedWithoutAKeyCloses_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("Puss ut pressed through its accessible action") << Change::kPussUtPressed;
    QTest::newRow("a named cell's text set through its accessible value")
        << Change::kTextSetAccessibly;
    QTest::newRow("a cell's text replaced through its accessible editable text")
        << Change::kTextEditedAccessibly;
  }
  void ChangedWithoutAKeyCloses() {
    QFETCH(Change, change);
    const int asked = CellAt(2, 3);
    auto change_it = [&](MuligheterWindow& window) {
      switch (change) {
        case Change::kPussUtPressed: {
          QAccessibleInterface* button = QAccessible::queryAccessibleInterface(
              static_cast<QWidget*>(window.Puss_ut_knappen()));
          QVERIFY(button && button->actionInterface());
          button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
          // Pressed as a click is shown: the button goes down, and is clicked as it comes up.
          QTRY_VERIFY(window.Text1(CellAt(2, 5))->text().isEmpty());
          break;
        }
        case Change::kTextSetAccessibly:
          QAccessible::queryAccessibleInterface(window.Text1(CellAt(2, 5)))
              ->setText(QAccessible::Value, QStringLiteral("2"));
          break;
        case Change::kTextEditedAccessibly: {
          QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window.Text1(asked));
          QVERIFY(cell && cell->editableTextInterface());
          cell->editableTextInterface()->insertText(0, QStringLiteral("1. 2"));
          break;
        }
      }
    };
    QImage unasked;
    {
      MuligheterWindow window;
      Prepare(window, kTwoLeft, asked);
      change_it(window);
      unasked = Look(window);
    }
    MuligheterWindow window;
    Prepare(window, kTwoLeft, asked);
    AskWhy(window, asked);
    QVERIFY(window.Bubble()->isVisible());
    change_it(window);
    QVERIFY(!window.behaviour().question());
    QVERIFY(!window.Bubble()->isVisible());
    QCOMPARE(Look(window), unasked);
  }

  // A cell's text that reads like sentences stays whole on its line in the bubble.
  void ACellsOwnFullStopsStayInItsLine() {
    MuligheterWindow window;
    Prepare(window, {{0, "1. 2"}, {5, "2"}}, 0);
    AskWhy(window, 0);
    QCOMPARE(window.Bubble()->text(),
             QString::fromUtf8("Rute rad 1, kolonne 1: 1. 2.\n2 står også i raden, i kolonne 6."));
  }

  // Alt+R reads the row and shows it, the row outlined; pressed again at once, with Alt alone
  // between, it says where each missing digit can go, heard once, shown with the row outlined
  // and the one place of 3 marked. Nothing else changes; Escape closes it.
  void RowKeyPressedTwice() {
    MuligheterWindow window;
    const int asked = CellAt(2, 3);
    // 3 in column 6 as well: the 3 of row 2 has one place, column 4.
    Prepare(window, kTwoLeft + Texts{{CellAt(5, 6), "3"}}, asked);
    QLineEdit* cell = window.Text1(asked);
    const QImage before = Look(window);
    HeardAnnouncements heard(window);

    QTest::keyClick(cell, Qt::Key_R, Qt::AltModifier);
    const QString read =
        QStringLiteral("Rad 2: tom, tom, tom, tom, 1, tom. Mangler 2, 3, 4, 5, 6.");
    QCOMPARE(heard.Take(), QStringList{read});
    QCOMPARE(window.Bubble()->text(),
             QStringLiteral("Rad 2: tom, tom, tom, tom, 1, tom.\nMangler 2, 3, 4, 5, 6."));
    QImage open = Look(window);
    QVERIFY(UnitOutlined(window, open, CellAt(2, 1), CellAt(2, 6)));
    QVERIFY(!UnitOutlined(window, open, CellAt(3, 1), CellAt(3, 6)));

    QTest::keyClick(cell, Qt::Key_Alt);
    QTest::keyClick(cell, Qt::Key_R, Qt::AltModifier);
    const QString where = QString::fromUtf8(
        "Rad 2: 2 kan stå i kolonne 1, 2, 3, 4 og 6. 3 kan bare stå i kolonne 4. 4 kan stå i "
        "kolonne 1, 2, 4 og 6. 5 kan stå i kolonne 1, 2, 3, 4 og 6. 6 kan stå i kolonne 4 og 6.");
    QCOMPARE(heard.Take(), QStringList{where});
    QVERIFY(window.Bubble()->isVisible());
    QCOMPARE(window.Bubble()->text().count(u'\n'), 5);  // the unit, then a line for each digit
    QCOMPARE(ShownWords(window.Bubble()), where);
    open = Look(window);
    const qreal ratio = open.devicePixelRatio();
    QVERIFY(UnitOutlined(window, open, CellAt(2, 1), CellAt(2, 6)));
    // The marked place outlined in full; the row's other cells touched only at their outer edge,
    // the other rows' not within them.
    QList<int> outlined = OutlinedCells(window, open);
    outlined.removeIf([](int i) { return i < 0; });
    QCOMPARE(outlined, QList<int>{CellAt(2, 4)});
    for (int i = 0; i < kCellCount; ++i) {
      const QRect within = window.Text1(i)->geometry().adjusted(1, 1, -1, -1);
      if (sudoku::RowOf(i) != 2) QCOMPARE(MarkPixels(open, OnScreen(within, ratio)), 0);
    }
    QCOMPARE(cell->text(), QString());
    QCOMPARE(QApplication::focusWidget(), cell);

    QTest::keyClick(cell, Qt::Key_Escape);
    QVERIFY(!window.Bubble()->isVisible());
    QCOMPARE(Look(window), before);
    QCOMPARE(QApplication::focusWidget(), cell);
    QCOMPARE(heard.Take(), QStringList{});
  }

  // Asked again, or in another cell, the question is asked anew: the old outlines go.
  void AskedAgainAnswersAnew() {
    MuligheterWindow window;
    Prepare(window, kTwoLeft, CellAt(2, 3));
    HeardAnnouncements heard(window);
    AskWhy(window, CellAt(2, 3));
    AskWhy(window, CellAt(2, 3));
    QCOMPARE(heard.Take(), QStringList({kTwoLeftWords, kTwoLeftWords}));
    QCOMPARE(OutlinedCells(window, Look(window)), kTwoLeftMarked);

    QTest::keyClick(window.Text1(CellAt(2, 3)), Qt::Key_Left);  // empty: to (2, 2)
    AskWhy(window, CellAt(2, 2));
    const QStringList said = heard.Take();
    QCOMPARE(said.size(), 1);
    QVERIFY(said[0].startsWith("Rute rad 2, kolonne 2:"));
    QCOMPARE(ShownWords(window.Bubble()), said[0]);
    QCOMPARE(OutlinedCells(window, Look(window)),
             QList<int>({CellAt(1, 1), CellAt(1, 3), CellAt(2, 5)}));
  }
};

QTEST_MAIN(WindowWhy)
#include "test_window_why.moc"
