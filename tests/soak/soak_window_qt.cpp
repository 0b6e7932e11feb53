// The soak of the Qt window: a long seeded run of a random user's typing, pasting, deleting and
// clicking on the real window offscreen, read back through the widgets and checked against the
// display model. Usage: soak_window_qt [ACTIONS] [--seed N]
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/soak_run.h"
#include "tests/soak/utf16_text.h"
#include "tests/window_fixture.h"

// The sanitizer's count of heap bytes in use, where the soak runs under it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using soak::Act;
using soak::Action;
using soak::Mismatch;

QString Q(const std::u16string& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
QString Q(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
std::u16string_view Units(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
// The text as the window hands it to the program.
std::string Utf8(const QString& text) { return soak::Utf8(Units(text)); }
QColor ToQColor(soak::Rgb c) { return QColor(c.red, c.green, c.blue); }

// A text for a failure message: short texts whole, long ones by their length and ends.
std::string Show(const QString& text) {
  if (text.size() <= 60) return '"' + text.toStdString() + '"';
  return std::to_string(text.size()) + " characters \"" + text.left(20).toStdString() + "..." +
         text.right(20).toStdString() + '"';
}

// Where two texts first differ, with the UTF-16 units there.
std::string Difference(const QString& got, const QString& want) {
  qsizetype at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  auto units = [&](const QString& text) {
    std::string out;
    for (qsizetype i = at; i < std::min(text.size(), at + 4); ++i)
      out += QStringLiteral(" U+%1").arg(text[i].unicode(), 4, 16, QLatin1Char('0')).toStdString();
    return out.empty() ? std::string(" (end)") : out;
  };
  return " (first difference at " + std::to_string(at) + ":" + units(got) + " against" +
         units(want) + ")";
}

// A single-line box takes of a pasted text what precedes its first line break.
QString FirstLine(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == u'\n' || text[i] == u'\r') return text.left(i);
  return text;
}

class QtSoak final : public soak::Soak {
 public:
  explicit QtSoak(std::uint64_t seed) : Soak(seed) { window_.show(); }

 private:
  QLineEdit* Cell(int i) const { return window_.Text1(i); }

  void Do(const Action& a) override {
    switch (a.what) {
      case Act::kType:
        QTest::keyClick(Cell(a.cell), Qt::Key_End);
        for (const std::u16string& key : a.keys) {
          PressKey(Cell(a.cell), Q(key));
          Typed();
          // A single-line box takes no line break from the keyboard.
          Expect(a.cell, key == u"\n" ? held_[a.cell] : held_[a.cell] + Q(key), "typing");
        }
        break;
      case Act::kBackspace:
        QTest::keyClick(Cell(a.cell), Qt::Key_End);
        for (int k = 0; k < a.count; ++k) {
          QTest::keyClick(Cell(a.cell), Qt::Key_Backspace);
          const QString& held = held_[a.cell];
          const auto last = static_cast<qsizetype>(soak::LastCharacterLength(Units(held)));
          Expect(a.cell, held.left(held.size() - last), "Backspace");
        }
        break;
      case Act::kEmpty:
        QTest::keyClick(Cell(a.cell), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Cell(a.cell), Qt::Key_Delete);
        Expect(a.cell, QString(), "select all and Delete");
        break;
      case Act::kPaste: {
        const QString text = Q(a.text);
        QApplication::clipboard()->setText(text);
        const QString& held = held_[a.cell];
        const auto at = static_cast<qsizetype>(soak::CursorAt(Units(held), a.at));
        Cell(a.cell)->setCursorPosition(static_cast<int>(at));
        QTest::keyClick(Cell(a.cell), Qt::Key_V, Qt::ControlModifier);
        Pasted(a.cell, static_cast<std::size_t>(held.size()), a.text.size());
        Expect(a.cell, held.left(at) + FirstLine(text) + held.mid(at), "pasting");
        break;
      }
      case Act::kFill:
        ClickFill();
        break;
      case Act::kClear:
        QTest::mouseClick(window_.Puss_ut_knappen(), Qt::LeftButton);
        Cleared();
        held_.fill(QString());
        break;
      case Act::kNearLimit:
        window_.behaviour().state().StepNumber = soak::kLargestStep - soak::kNearLimitGap;
        model_.SetStep(soak::kLargestStep - soak::kNearLimitGap);
        break;
    }
    QCoreApplication::processEvents();  // paints, as between a user's keystrokes
  }

  // One key as the keyboard sends it: ASCII by its key code, the rest as text of an unknown key.
  static void PressKey(QLineEdit* cell, const QString& key) {
    if (key == QLatin1String("\n")) {
      QTest::keyClick(cell, Qt::Key_Return);
    } else if (key.size() == 1 && key[0].unicode() < 0x80) {
      QTest::keyClick(cell, key[0].toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
      QApplication::sendEvent(cell, &press);
      QApplication::sendEvent(cell, &release);
    }
  }

  // The cell must now hold `want`; an edit that changed it was one change event.
  void Expect(int cell, const QString& want, const char* what) {
    const QString now = Cell(cell)->text();
    if (now != want)
      throw Mismatch(std::string(what) + ": Text1(" + std::to_string(cell) + ") holds " +
                     Show(now) + ", want " + Show(want) + Difference(now, want));
    if (now == held_[cell]) return;
    held_[cell] = now;
    model_.Edited(cell, Utf8(now));
  }

  void ClickFill() {
    int boxes = 0;
    QString title, text;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      ++boxes;
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    closer.start();
    QTest::mouseClick(window_.Fyll_inn_knappen(), Qt::LeftButton);
    closer.stop();
    FillClicked(boxes, title.toStdString(), text.toStdString());
    for (int i = 0; i < soak::kCells; ++i)
      if (held_[i].isEmpty() && !model_.cell(i).text.empty()) held_[i] = Q(model_.cell(i).text);
  }

  void CheckAfter(const Action& a) override {
    for (int i = 0; i < soak::kCells; ++i)
      if (Cell(i)->text() != held_[i])
        throw Mismatch("Text1(" + std::to_string(i) + ") holds " + Show(Cell(i)->text()) +
                       ", want " + Show(held_[i]));
    const int step = window_.behaviour().state().StepNumber;
    if (step != model_.step())
      throw Mismatch("step count " + std::to_string(step) + ", want " +
                     std::to_string(model_.step()));
    if (QApplication::activeModalWidget()) throw Mismatch("a modal window stayed open");
    if (a.what != Act::kFill && a.what != Act::kClear && a.what != Act::kNearLimit)
      CheckLabel(a.cell);
  }

  void CheckLabel(int i) const {
    const QLabel* label = window_.Mulighter(i);
    const soak::LabelShown& want = model_.label(i);
    const std::string name = "Mulighter(" + std::to_string(i) + ")";
    const QString caption = Q(want.caption);
    if (label->text() != caption)
      throw Mismatch(name + " shows " + Show(label->text()) + ", want " + Show(caption) +
                     Difference(label->text(), caption));
    if (label->font().bold() != want.bold)
      throw Mismatch(name + (want.bold ? " is not bold" : " is bold"));
    const QColor colour = fixture::LabelColour(label);
    const QColor want_colour = want.colour ? ToQColor(*want.colour) : fixture::kDesignLabelColour;
    if (colour != want_colour)
      throw Mismatch(name + " is in " + colour.name().toStdString() + ", want " +
                     want_colour.name().toStdString());
    if (label->textFormat() != Qt::PlainText || !(label->alignment() & Qt::AlignHCenter))
      throw Mismatch(name + " is not plain, centred text");
  }

  void CheckWholeDisplay() override {
    for (int i = 0; i < soak::kCells; ++i) {
      CheckLabel(i);
      const soak::CellShown& want = model_.cell(i);
      const QString text = Cell(i)->text();
      if (Utf8(text) != want.text)
        throw Mismatch("Text1(" + std::to_string(i) + ") holds " + Show(text) + ", want " +
                       Show(Q(want.text)));
      const QColor colour = fixture::CellColour(Cell(i));
      const QColor want_colour = want.colour ? ToQColor(*want.colour) : fixture::kDesignCellColour;
      if (colour != want_colour)
        throw Mismatch("Text1(" + std::to_string(i) + ") is in " + colour.name().toStdString() +
                       ", want " + want_colour.name().toStdString());
    }
  }

  long ResidentMb() const override {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').at(0).toLong() / 1024;
    return -1;
  }
  long long HeapBytes() const override {
    if (!__sanitizer_get_current_allocated_bytes) return -1;
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
  }

  MuligheterWindow window_;
  std::array<QString, soak::kCells> held_;  // what each cell must hold
};

// The offscreen platform cannot size a message box's window to its contents, and says so for
// every box; that says nothing about the program. Every other message goes out as usual.
QtMessageHandler usual_handler = nullptr;
void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  usual_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  const auto [actions, seed] = soak::ParseArguments(argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  usual_handler = qInstallMessageHandler(QuietSizeHints);
  fixture::UseTellingPalette();
  std::printf("soak: the Qt window, %ld actions, seed %llu\n", actions, seed);
  QtSoak soak(seed);
  return soak.Run(actions);
}
