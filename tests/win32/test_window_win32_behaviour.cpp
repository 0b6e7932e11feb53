// The Windows window's behaviour, driven through its real controls: the scenarios of typing,
// filling in and clearing that every front-end's tests share, writes from code, and odd, long
// and pasted texts.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/board_check.h"
#include "tests/scenarios.h"
#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"

using namespace sudoku;
using driver::MuligheterWindow;

namespace {

check::Runner t;
HINSTANCE instance = GetModuleHandleW(nullptr);

// A scenario's colour for a control, or the colour it was created with where it names none.
check::Rgb Wanted(const std::optional<Colour>& colour, COLORREF design) {
  return colour ? check::ToRgb(*colour) : check::Rgb{design};
}

// Whatever happened before, every label shows what the board makes it show (tests/board_check.h).
void CheckDisplayMatchesBoard(MuligheterWindow& w) {
  CellTexts board;
  std::array<board_check::LabelShown, kCellCount> labels;
  for (int i = 0; i < kCellCount; ++i) {
    board.texts[i] = driver::Utf8Text(w.Text1(i));
    labels[i] = {driver::Utf8Text(w.Mulighter(i)), driver::IsBold(w.Mulighter(i)),
                 Colour{static_cast<std::uint32_t>(driver::LabelColours(w, i).text)}};
  }
  for (const std::string& mismatch : board_check::Mismatches(board, labels)) t.Fail(mismatch);
}

void RunScenario(const scenarios::Scenario& scenario) {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  driver::Pump(w);
  for (const scenarios::Action& action : scenario.actions) {
    switch (action.what) {
      case scenarios::Do::kType:
        driver::Type(w, w.Text1(action.cell), action.text);
        break;
      case scenarios::Do::kErase:
        driver::Erase(w, w.Text1(action.cell));
        break;
      case scenarios::Do::kFill:
      case scenarios::Do::kFillNothing: {
        const int before = w.behaviour().state().StepNumber;
        const driver::SeenMessage seen = driver::Click(w, w.Fyll_inn_knappen());
        const bool expected = action.what == scenarios::Do::kFillNothing;
        t.Equal(seen.count, expected ? 1 : 0, "message boxes shown by the click");
        if (expected && seen.count == 1) {
          t.Equal(seen.title, std::wstring(L"Sudoku"), "message box title");
          t.Equal(seen.text, std::wstring(L"Ingen sikre fins (eller ferdig)."), "message text");
          t.Equal(seen.visible_buttons, 1, "message box buttons");
          t.True(seen.ok_button, "the one button is OK");
          t.True(!seen.icon, "the message box has no icon");
          t.True(seen.owner_disabled, "the window takes no input while the box is open");
          t.Equal(seen.step_number_while_open, before + 1, "StepNumber while the box is open");
        }
        break;
      }
      case scenarios::Do::kClear:
        driver::Click(w, w.Puss_ut_knappen());
        break;
    }
  }
  for (const scenarios::LabelIs& want : scenario.labels) {
    const std::string name = check::Indexed("Mulighter", want.label);
    t.Equal(driver::Utf8Text(w.Mulighter(want.label)), std::string(want.caption),
            name + " caption");
    t.Equal(driver::IsBold(w.Mulighter(want.label)), want.bold, name + " bold");
    t.Equal(check::Rgb{driver::LabelColours(w, want.label).text},
            Wanted(want.colour, driver::kDesignLabelColour), name + " colour");
  }
  for (const scenarios::CellIs& want : scenario.cells) {
    const std::string name = check::Indexed("Text1", want.cell);
    t.Equal(driver::Utf8Text(w.Text1(want.cell)), std::string(want.text), name + " text");
    t.Equal(check::Rgb{driver::CellColours(w, want.cell).text},
            Wanted(want.colour, driver::kDesignCellColour), name + " colour");
  }
  t.Equal(static_cast<int>(w.behaviour().state().StepNumber), scenario.step_number, "StepNumber");

  CheckDisplayMatchesBoard(w);
}

// Writing a cell's text from code runs the change handler before the write returns.
void CodeWritesRaiseTheChangeAtOnce() {
  MuligheterWindow w(instance);
  SetWindowTextW(w.Text1(7), L"5");
  t.Equal(driver::Text(w.Mulighter(7)), std::wstring(L"5"), "the label, straight after the write");
  t.Equal(driver::Text(w.Mulighter(8)), std::wstring(L"12346"), "a peer, straight after the write");
  SetWindowTextW(w.Text1(7), L"");
  t.Equal(driver::Text(w.Mulighter(8)), std::wstring(L"123456"), "the peer after emptying");
}

// Any text, of any length, is shown as it is and counted only for the digits in it.
void OddAndLongTexts() {
  struct Case {
    const char* name;
    std::wstring text;
    std::wstring caption;  // what the label shows: the text itself where empty
    const char* peer;      // candidates of Text1(1), a peer of Text1(0)
  };
  std::wstring long_text(100000, L'x');
  long_text[500] = L'2';
  long_text[99999] = L'5';
  const std::vector<Case> cases = {
      {"100,000 characters with two digits in it", long_text, L"", "1346"},
      {"emoji and right-to-left text", L"\U0001F600\u05E9\u05DC\u05D5\u05DD\u0663", L"", "123456"},
      {"full-width digits are not digits", L"\uFF13\uFF14", L"", "123456"},
      {"control characters and tabs",
       L"\t\x01"
       L"6\x7f",
       L"", "12345"},
      {"a lone surrogate shows as the replacement character",
       std::wstring(1, wchar_t(0xD800)) + L"1", L"\uFFFD1", "23456"},
  };
  MuligheterWindow w(instance);
  w.Show();
  for (const Case& c : cases) {
    SetWindowTextW(w.Text1(0), c.text.c_str());  // as a paste would
    const std::wstring caption = c.caption.empty() ? c.text : c.caption;
    t.True(driver::Text(w.Mulighter(0)) == caption, std::string(c.name) + ": the label shows it");
    t.True(driver::IsBold(w.Mulighter(0)), std::string(c.name) + ": bold");
    t.Equal(driver::Utf8Text(w.Mulighter(1)), std::string(c.peer),
            std::string(c.name) + ": a peer's candidates");
  }
  // Typing on past the edit control's default limit of 30,000 characters.
  SetWindowTextW(w.Text1(0), long_text.c_str());
  driver::Type(w, w.Text1(0), "3");
  t.Equal(driver::Text(w.Text1(0)).size(), std::size_t{100001}, "typed beyond 30,000 characters");
  t.Equal(driver::Utf8Text(w.Mulighter(1)), std::string("146"), "the typed 3 counts");
}

// A text with a line break, pasted or written by code: the single-line cell keeps what precedes
// the first break, CR or LF, and that is what the label shows and the candidates count.
void LineBreaksCutTheText() {
  struct Case {
    const char* name;
    std::wstring given;
    std::wstring kept;
    std::wstring label;  // what its label shows
    const char* peer;    // candidates of Text1(1), a peer of Text1(0)
  };
  const std::vector<Case> cases = {
      {"CR LF", L"x2\r\n5\r\n", L"x2", L"x2", "13456"},
      {"a lone CR", L"12\r34", L"12", L"12", "3456"},
      {"a lone LF", L"3\n4", L"3", L"3", "12456"},
      {"LF before CR", L"6\n\r1", L"6", L"6", "12345"},
      {"a break first", L"\r5", L"", L"123456", "123456"},
  };
  MuligheterWindow w(instance);
  w.Show();
  for (const Case& c : cases) {
    for (const bool pasted : {true, false}) {
      const std::string name = std::string(c.name) + (pasted ? ", pasted" : ", written by code");
      SetWindowTextW(w.Text1(0), L"");
      if (pasted) {
        t.True(driver::PutOnClipboard(c.given), name + ": the clipboard takes the text");
        PostMessageW(w.Text1(0), WM_CHAR, 0x16, 1);  // Ctrl+V
      } else {
        SetWindowTextW(w.Text1(0), c.given.c_str());
      }
      driver::Pump(w);
      t.True(driver::Text(w.Text1(0)) == c.kept, name + ": the cell keeps the first line");
      t.True(driver::Text(w.Mulighter(0)) == c.label, name + ": its label");
      t.Equal(driver::Utf8Text(w.Mulighter(1)), std::string(c.peer),
              name + ": a peer's candidates");
    }
  }
  // A paste goes in at the caret, and the text around it stays, as in the other windows.
  SetWindowTextW(w.Text1(0), L"15");
  SendMessageW(w.Text1(0), EM_SETSEL, 1, 1);
  t.True(driver::PutOnClipboard(L"2\r3"), "the clipboard takes the text");
  PostMessageW(w.Text1(0), WM_CHAR, 0x16, 1);
  driver::Pump(w);
  t.True(driver::Text(w.Text1(0)) == L"125", "a paste between two digits keeps both");
  t.Equal(driver::Utf8Text(w.Mulighter(1)), std::string("346"), "a peer counts the three");
}

}  // namespace

int main() {
  for (const scenarios::Scenario& scenario : scenarios::All())
    t.Case(scenario.name, [&] { RunScenario(scenario); });
  t.Case("a cell written by code changes its label before the write returns",
         CodeWritesRaiseTheChangeAtOnce);
  t.Case("odd and long texts", OddAndLongTexts);
  t.Case("a text with line breaks keeps its first line", LineBreaksCutTheText);
  return t.Finish();
}
