// What Qt hands a screen reader: a candidate label's caption as its name, character for
// character; each cell's words as the board stands; the window as a frame; and the announcements
// after an action, one for each; a cell's text as one run. What Orca says of it is
// tests/atspi/test_window_with_orca.py.
#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "tests/heard_announcements.h"
#include "tests/window_fixture.h"

namespace {

QString Description(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// A cell's words as a screen reader gets them: its name after its place. Nothing is left in its
// description, or Orca would speak the words twice.
QString CellWords(QLineEdit* cell) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
  if (!accessible->text(QAccessible::Description).isEmpty()) return "<a description>";
  const QString name = accessible->text(QAccessible::Name);
  const qsizetype comma = name.indexOf(QStringLiteral(", "), name.indexOf("kolonne"));
  return comma < 0 ? QString() : name.mid(comma + 2);
}

}  // namespace

class WindowAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Typed text shows on the cell's label as typed, and is read as shown.
  void CaptionIsTheLabelsNameAsShown_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "12";
    QTest::newRow("an ampersand, no mnemonic") << "1&2";
    QTest::newRow("markup, shown as typed") << "<b>3</b>";
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("æøå");
  }
  void CaptionIsTheLabelsNameAsShown() {
    QFETCH(QString, typed);
    MuligheterWindow window;
    fixture::Type(window.Text1(0), typed);
    QCOMPARE(window.Mulighter(0)->text(), typed);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window.Mulighter(0));
    QCOMPARE(label->text(QAccessible::Name), typed);
    QCOMPARE(label->role(), QAccessible::StaticText);
  }

  // A cell with no candidate left: its label is empty, and a screen reader says nothing for it
  // rather than some other text of the window.
  void EmptyCaptionIsAnEmptyName() {
    MuligheterWindow window;
    for (int cell = 1; cell <= 5; ++cell)
      fixture::Type(window.Text1(cell), QString::number(cell));  // row 1, columns 2 to 6
    fixture::Type(window.Text1(6), QStringLiteral("6"));         // row 2, column 1
    QCOMPARE(window.Mulighter(0)->text(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Mulighter(0))->text(QAccessible::Name),
             QString());
  }

  // An empty cell says what its label shows, digits apart, in its name after its place, which a
  // braille display shows too; a filled one says nothing more.
  void CellWordsAsTheBoardStands_data() {
    QTest::addColumn<QStringList>("row_1");  // typed into row 1, column by column
    QTest::addColumn<QString>("row_2_column_1");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("words");
    QTest::newRow("empty: its candidates one by one")
        << QStringList{"1"} << "" << 1 << "muligheter 2, 3, 4, 5, 6";
    QTest::newRow("one candidate: sure, and which")
        << QStringList{"1", "2", "3", "4", "5"} << "" << 5 << "sikker: 6";
    QTest::newRow("no candidate: said so")
        << QStringList{"", "1", "2", "3", "4", "5"} << "6" << 0 << "ingen muligheter";
    QTest::newRow("typed by the user: nothing beside its text")
        << QStringList{"1"} << "" << 0 << "";
  }
  void CellWordsAsTheBoardStands() {
    QFETCH(QStringList, row_1);
    QFETCH(QString, row_2_column_1);
    QFETCH(int, cell);
    QFETCH(QString, words);
    MuligheterWindow window;
    for (int column = 0; column < row_1.size(); ++column)
      fixture::Type(window.Text1(column), row_1[column]);
    fixture::Type(window.Text1(6), row_2_column_1);
    QCOMPARE(CellWords(window.Text1(cell)), words);
  }

  // The place first, then the words: what Orca speaks and brails of an empty cell.
  void CellNameHoldsPlaceAndCandidates() {
    MuligheterWindow window;
    fixture::Type(window.Text1(0), "1");
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Text1(8))->text(QAccessible::Name),
             "Rute rad 2, kolonne 3, muligheter 2, 3, 4, 5, 6");
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Text1(0))->text(QAccessible::Name),
             "Rute rad 1, kolonne 1");
  }

  // A fill step's words last while its digit does; its colour stays after, as does the green of a
  // label that no longer shows one candidate, but not its "sikker".
  void WordsGoWithWhatTheyTold() {
    MuligheterWindow window;
    for (int column = 0; column < 5; ++column)
      fixture::Type(window.Text1(column), QString::number(column + 1));
    QCOMPARE(Description(window.Mulighter(5)), "Muligheter rad 1, kolonne 6, sikker");
    fixture::ClickFill(window);
    QCOMPARE(CellWords(window.Text1(5)), "fylt inn i steg 1");
    const QColor step_colour = fixture::CellColour(window.Text1(5));

    fixture::Erase(window.Text1(5));
    QCOMPARE(CellWords(window.Text1(5)), "sikker: 6");
    fixture::Type(window.Text1(5), "6");
    QCOMPARE(CellWords(window.Text1(5)), "");  // the user's 6 now, not the step's
    QCOMPARE(fixture::CellColour(window.Text1(5)), step_colour);

    fixture::Erase(window.Text1(4));  // its label shows the one candidate 5: green, "sikker"
    QCOMPARE(Description(window.Mulighter(4)), "Muligheter rad 1, kolonne 5, sikker");
    const QColor green = fixture::LabelColour(window.Mulighter(4));
    QTest::mouseClick(window.Puss_ut_knappen(), Qt::LeftButton);
    QCOMPARE(window.Mulighter(4)->text(), "123456");
    QCOMPARE(fixture::LabelColour(window.Mulighter(4)), green);
    QCOMPARE(Description(window.Mulighter(4)), "Muligheter rad 1, kolonne 5");
    QCOMPARE(CellWords(window.Text1(5)), "muligheter 1, 2, 3, 4, 5, 6");
  }

  // One announcement for an action that changes which cells are sure, or fills some; none for
  // one that does not, nor for the message box's case.
  void AnnouncesWhatChanged() {
    MuligheterWindow window;
    window.show();  // what a hidden window holds is not shown, nor announced
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HeardAnnouncements heard(window);
    fixture::Type(window.Text1(0), "1");
    QCOMPARE(heard.Take(), QStringList());
    for (int column = 1; column < 5; ++column)
      fixture::Type(window.Text1(column), QString::number(column + 1));
    QCOMPARE(heard.Take(), QStringList{"1 sikker"});
    fixture::Type(window.Text1(6), "4");  // row 2 column 1; nothing newly sure
    QCOMPARE(heard.Take(), QStringList());
    fixture::Type(window.Text1(7), "5");  // row 2: 6 is left for column 3
    QCOMPARE(heard.Take(), QStringList{"2 sikre"});
    fixture::ClickFill(window);
    QCOMPARE(heard.Take(), QStringList{"Steg 1: 2 ruter fylt inn"});
    QCOMPARE(fixture::ClickFill(window).count, 1);
    QCOMPARE(heard.Take(), QStringList());
    fixture::Erase(window.Text1(5));  // step 1's 6: sure again
    QCOMPARE(heard.Take(), QStringList{"1 sikker"});
    fixture::Type(window.Text1(5), "6");
    QCOMPARE(heard.Take(), QStringList{"ingen sikre"});
  }

  // Orca 43 puts on the braille display the text of the labels showing inside a notification that
  // claim no relation and whose text is not already in its name, and speaks the notification's
  // label with its role, then those labels' names. The words are such a label, with no name:
  // heard once, shown on the display, and drawing nothing.
  void AnnouncedWordsAreALabelInsideTheNotification() {
    MuligheterWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HeardAnnouncements heard(window);
    for (int column = 0; column < 5; ++column)
      fixture::Type(window.Text1(column), QString::number(column + 1));
    QCOMPARE(heard.Take(), QStringList{"1 sikker"});

    QWidget* shown = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>())
      if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
        shown = child;
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(notification->text(QAccessible::Name), QString());
    QCOMPARE(notification->childCount(), 1);
    QAccessibleInterface* words = notification->child(0);
    const auto labels = notification->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first, words);
    QCOMPARE(words->role(), QAccessible::StaticText);
    QVERIFY(!words->state().invisible);
    QVERIFY(words->relations().isEmpty());
    QCOMPARE(words->text(QAccessible::Name), QString());
    QAccessibleTextInterface* text = words->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), "1 sikker");

    const QImage with_words = window.grab().toImage();
    shown->hide();
    QCOMPARE(window.grab().toImage(), with_words);
  }

  // Orca reads a frame's name as the window's title; Qt reads a plain top-level widget as a filler.
  void WindowIsAFrameNamedByItsTitle() {
    MuligheterWindow window;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), "Sudoku");
  }

  // A screen reader joins the runs of a text's attributes to find what to read: each run must
  // reach the text's end, or Orca reads "32" as "3". Its text and selection stay Qt's own.
  void CellTextIsOneRunToItsEnd() {
    MuligheterWindow window;
    QLineEdit* cell = window.Text1(0);
    cell->setText("32");
    cell->selectAll();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QVERIFY(accessible->editableTextInterface() != nullptr);
    for (int offset : {0, 1}) {
      int start = -1, end = -1;
      text->attributes(offset, &start, &end);
      QCOMPARE(std::pair(start, end), std::pair(0, 2));
    }
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    QCOMPARE(text->text(0, text->characterCount()), "32");
    QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), "32");
  }
};

QTEST_MAIN(WindowAccessibility)
#include "test_window_accessibility.moc"
