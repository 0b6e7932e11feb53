// What a Windows screen reader gets of the cells and labels: it asks each control's accessible
// object for its name, description, value and role (AccessibleObjectFromWindow, which sends
// WM_GETOBJECT, as Narrator, NVDA and JAWS do), and follows the change events.
#include <windows.h>
// After windows.h:
#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/win32/check.h"
#include "tests/win32/window_driver.h"
#include "window/win32/uia_notification.h"

using namespace sudoku;
using driver::MuligheterWindow;

namespace {

check::Runner t;
HINSTANCE instance = GetModuleHandleW(nullptr);

struct Heard {
  std::wstring name, description, value;
  long role = -1;
};

std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

Heard Hear(HWND control) {
  Heard heard;
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    heard.name = L"<no accessible object>";
    return heard;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (SUCCEEDED(accessible->get_accName(self, &text))) heard.name = Take(text);
  text = nullptr;
  if (SUCCEEDED(accessible->get_accDescription(self, &text))) heard.description = Take(text);
  text = nullptr;
  if (SUCCEEDED(accessible->get_accValue(self, &text))) heard.value = Take(text);
  VARIANT role;
  VariantInit(&role);
  if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) heard.role = role.lVal;
  accessible->Release();
  return heard;
}

std::wstring Place(int i) {
  return L"rad " + std::to_wstring(i / 6 + 1) + L", kolonne " + std::to_wstring(i % 6 + 1);
}
std::wstring LabelWords(int i, bool sure = false) {
  return L"Muligheter " + Place(i) + (sure ? L", sikker" : L"");
}

std::vector<std::pair<DWORD, HWND>> win_events;  // event, control; the hook carries no pointer
void CALLBACK RecordWinEvent(HWINEVENTHOOK, DWORD event, HWND control, LONG object, LONG child,
                             DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) win_events.emplace_back(event, control);
}
bool Announced(DWORD event, HWND control) {
  return std::find(win_events.begin(), win_events.end(), std::pair{event, control}) !=
         win_events.end();
}
// The words of each live-region change since the events were last cleared, read when it is
// followed, as a screen reader reads them, one line each; then forgets them.
std::wstring TakeAnnouncements() {
  std::wstring words;
  for (const auto& [event, control] : win_events)
    if (event == EVENT_OBJECT_LIVEREGIONCHANGED) words += Hear(control).name + L"\n";
  win_events.clear();
  return words;
}
const std::wstring kAllCandidates = L"muligheter 1, 2, 3, 4, 5, 6";
// A cell's name: its place, then its words, which a screen reader also shows in braille.
std::wstring CellName(int i, const std::wstring& words) {
  return L"Rute " + Place(i) + (words.empty() ? L"" : L", " + words);
}

void ScreenReaderHearsTheBoard() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  driver::Pump(w);
  for (int i = 0; i < kCellCount; ++i) {
    const Heard cell = Hear(w.Text1(i));
    t.Equal(cell.name, CellName(i, kAllCandidates), check::Indexed("Text1", i) + " name");
    t.Equal(cell.description, std::wstring(), check::Indexed("Text1", i) + " description");
    t.Equal(cell.role, long{ROLE_SYSTEM_TEXT}, check::Indexed("Text1", i) + " role");
    const Heard label = Hear(w.Mulighter(i));
    t.Equal(label.name, std::wstring(L"123456"), check::Indexed("Mulighter", i) + " name");
    t.Equal(label.description, LabelWords(i), check::Indexed("Mulighter", i) + " description");
  }

  // 1 to 5 along row 1: the last cell's label turns green, and says so; the cell says it is
  // sure, and the window announces that one cell is.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                       nullptr, &RecordWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  win_events.clear();
  for (int i = 0; i < 5; ++i) driver::Type(w, w.Text1(i), std::to_string(i + 1));
  driver::Pump(w);
  t.Equal(Hear(w.Text1(0)).value, std::wstring(L"1"), "Text1(0) value");
  t.Equal(Hear(w.Mulighter(0)).name, std::wstring(L"1"), "Mulighter(0) name");
  t.Equal(Hear(w.Mulighter(5)).name, std::wstring(L"6"), "Mulighter(5) name");
  t.Equal(Hear(w.Mulighter(5)).description, LabelWords(5, true), "Mulighter(5) description");
  t.Equal(Hear(w.Mulighter(4)).description, LabelWords(4), "Mulighter(4) description");
  t.True(Announced(EVENT_OBJECT_DESCRIPTIONCHANGE, w.Mulighter(5)),
         "Mulighter(5) announces its new description");
  t.True(Announced(EVENT_OBJECT_NAMECHANGE, w.Mulighter(6)), "Mulighter(6) announces its caption");
  t.Equal(Hear(w.Text1(5)).name, CellName(5, L"sikker: 6"), "Text1(5) name, sure");
  t.Equal(Hear(w.Text1(4)).name, CellName(4, L""), "Text1(4) name, typed");
  t.Equal(TakeAnnouncements(), std::wstring(L"1 sikker\n"), "announced after typing");

  // Step 1 fills the 6 in; the cell says so until "Puss ut" empties it.
  driver::Click(w, w.Fyll_inn_knappen());
  driver::Pump(w);
  t.Equal(Hear(w.Text1(5)).value, std::wstring(L"6"), "Text1(5) value");
  t.Equal(Hear(w.Text1(5)).name, CellName(5, L"fylt inn i steg 1"), "Text1(5) name");
  t.Equal(Hear(w.Text1(5)).description, std::wstring(), "Text1(5) description: none");
  t.True(Announced(EVENT_OBJECT_NAMECHANGE, w.Text1(5)), "Text1(5) announces its new name");
  t.Equal(Hear(w.Mulighter(5)).description, LabelWords(5), "Mulighter(5) description, black");
  t.Equal(TakeAnnouncements(), std::wstring(L"Steg 1: 1 rute fylt inn\n"),
          "announced after the fill step");
  driver::Click(w, w.Puss_ut_knappen());
  t.Equal(Hear(w.Text1(5)).name, CellName(5, kAllCandidates), "Text1(5) name after Puss ut");
  t.Equal(Hear(w.Mulighter(5)).name, std::wstring(L"123456"), "Mulighter(5) name after Puss ut");
  UnhookWinEvent(hook);

  // A caption is read exactly as shown: the system's own view would drop the "&".
  driver::Type(w, w.Text1(9), "1&2");
  t.Equal(Hear(w.Mulighter(9)).name, std::wstring(L"1&2"), "Mulighter(9) name");
}

// The arrows move the focus and select the whole text; Alt with R, K or B types nothing and
// announces the unit; an arrow off the grid announces the edge. The announcements are followed
// here as live-region changes, which is how this Windows announces when it has no UI Automation
// notification (Wine has none).
void ArrowsAndUnitKeys() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  driver::Pump(w);
  const Heard window = Hear(w.hwnd());
  t.Equal(window.name, std::wstring(L"Sudoku"), "window name");
  t.Equal(window.description,
          std::wstring(L"Piltastene flytter mellom rutene. Alt+R leser raden, Alt+K kolonnen og "
                       L"Alt+B boksen, to ganger: hvor hvert manglende siffer kan stå. Alt+H "
                       L"sier hvorfor ruten har sine muligheter."),
          "window description: its keys");

  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                       nullptr, &RecordWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  driver::Type(w, w.Text1(6), "3");
  driver::Type(w, w.Text1(7), "45");
  SetFocus(w.Text1(0));
  driver::Pump(w);
  win_events.clear();
  const bool live_regions = !win32::HasNotifications();
  auto announced = [&](const std::wstring& words, const std::string& what) {
    driver::Pump(w);
    if (live_regions) t.Equal(TakeAnnouncements(), words.empty() ? words : words + L"\n", what);
  };
  auto selection = [](HWND cell) {
    DWORD start = 0, end = 0;
    SendMessageW(cell, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair<DWORD, DWORD>{start, end};
  };

  driver::PressKey(w, VK_DOWN);
  t.True(GetFocus() == w.Text1(6), "Down from Text1(0) focuses Text1(6)");
  t.True(selection(w.Text1(6)) == std::pair<DWORD, DWORD>{0, 1}, "its whole text selected");
  announced(L"", "nothing announced for a move: the focus says it");

  driver::PressKey(w, 'R', /*alt=*/true);
  announced(L"Rad 2: 3, 4 5, tom, tom, tom, tom. Mangler 1, 2, 6.", "Alt+R");
  driver::PressKey(w, 'K', /*alt=*/true);
  announced(L"Kolonne 1: tom, 3, tom, tom, tom, tom. Mangler 1, 2, 4, 5, 6.", "Alt+K");
  driver::PressKey(w, 'B', /*alt=*/true);
  announced(L"Boks 1: tom, tom, tom, 3, 4 5, tom. Mangler 1, 2, 6.", "Alt+B");
  const std::wstring box_places =
      L"kan stå i rad 1, kolonne 1 og rad 1, kolonne 2 og rad 1, kolonne 3 og rad 2, kolonne 3.";
  driver::PressKey(w, 'B', /*alt=*/true);
  announced(L"Boks 1: 1 " + box_places + L" 2 " + box_places + L" 6 " + box_places,
            "Alt+B again: where each missing digit can go, once");
  t.Equal(driver::Text(w.Text1(6)), std::wstring(L"3"), "the unit keys type nothing");
  t.True(GetFocus() == w.Text1(6), "the unit keys keep the focus");

  driver::PressKey(w, VK_LEFT);
  t.True(GetFocus() == w.Text1(6), "Left at the left edge keeps the focus");
  announced(L"Kant", "the edge");

  // In a text Left and Right move the caret, until it stands at the text's end.
  driver::PressKey(w, VK_RIGHT);
  t.True(GetFocus() == w.Text1(7), "Right with the whole text selected focuses Text1(7)");
  t.True(selection(w.Text1(7)) == std::pair<DWORD, DWORD>{0, 2}, "its two digits selected");
  t.Equal(Hear(w.Text1(7)).value, std::wstring(L"45"), "a screen reader gets both digits");
  SendMessageW(w.Text1(7), EM_SETSEL, 2, 2);
  driver::PressKey(w, VK_LEFT);
  t.True(GetFocus() == w.Text1(7) && selection(w.Text1(7)) == std::pair<DWORD, DWORD>{1, 1},
         "Left inside the text moves the caret");
  driver::PressKey(w, VK_RIGHT);
  driver::PressKey(w, VK_RIGHT);
  t.True(GetFocus() == w.Text1(8), "Right at the text's end focuses Text1(8)");
  driver::PressTab(w, /*shift=*/true);
  t.True(GetFocus() == w.Text1(7) && selection(w.Text1(7)) == std::pair<DWORD, DWORD>{0, 2},
         "Shift+Tab back selects both digits");
  t.Equal(Hear(w.Text1(7)).value, std::wstring(L"45"), "and a screen reader gets them");
  driver::PressTab(w, /*shift=*/false);
  driver::PressKey(w, VK_UP);
  driver::PressKey(w, VK_UP);
  t.True(GetFocus() == w.Text1(2), "Up focuses the cell above, and stays at the top");
  announced(L"Kant", "the edge at the top");
  UnhookWinEvent(hook);
}

// Alt+H in a cell says why it has its candidates, once, the way the unit keys announce; it
// types nothing and leaves the focus and the caret where they were.
void WhyKey() {
  MuligheterWindow w(instance, driver::TellingOptions());
  w.Show();
  for (const auto& [cell, digit] : {std::pair{10, "1"}, {2, "3"}, {32, "4"}, {0, "6"}, {9, "x1"}})
    driver::Type(w, w.Text1(cell), digit);
  SendMessageW(w.Text1(9), EM_SETSEL, 1, 1);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                       nullptr, &RecordWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  const bool live_regions = !win32::HasNotifications();
  win_events.clear();
  driver::PressKey(w, 'H', /*alt=*/true);
  if (live_regions)
    t.Equal(TakeAnnouncements(),
            std::wstring(L"Rute rad 2, kolonne 4: x1. 1 står også i raden, i kolonne 5. 1 står "
                         L"også i boksen, i rad 2, kolonne 5.\n"),
            "Alt+H in a filled cell: where its digits stand again");
  DWORD start = 0, end = 0;
  SendMessageW(w.Text1(9), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  t.True(GetFocus() == w.Text1(9) && start == 1 && end == 1, "the focus and the caret stay");
  t.Equal(driver::Text(w.Text1(9)), std::wstring(L"x1"), "the text stays");

  SetFocus(w.Text1(8));
  driver::Pump(w);
  win_events.clear();
  driver::PressKey(w, 'H', /*alt=*/true);
  if (live_regions)
    t.Equal(TakeAnnouncements(),
            std::wstring(
                L"Rute rad 2, kolonne 3: muligheter 2 og 5. 1 står i raden, i kolonne 4 og "
                L"kolonne 5. 3 og 4 står i kolonnen, i rad 1 og rad 6. 6 står i boksen, i rad 1, "
                L"kolonne 1.\n"),
            "Alt+H in an empty cell, heard once");
  t.True(GetFocus() == w.Text1(8), "the focus stays in the empty cell");
  t.Equal(driver::Text(w.Text1(8)), std::wstring(), "Alt+H types nothing");
  UnhookWinEvent(hook);
}

}  // namespace

int main() {
  t.Case("a screen reader hears names, captions, sure labels and steps", ScreenReaderHearsTheBoard);
  t.Case("the arrows and the unit keys", ArrowsAndUnitKeys);
  t.Case("Alt+H says why a cell has its candidates", WhyKey);
  return t.Finish();
}
