// The soak of the Windows window: the same seeded random user as the Qt window's soak, on the
// real Windows window through its controls' messages, read back from the controls and checked
// against the display model. Usage: soak_window_win32.exe [ACTIONS] [--seed N]
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/soak/soak_run.h"
#include "tests/soak/utf16_text.h"
#include "tests/win32/window_driver.h"

namespace {

using soak::Act;
using soak::Action;
using soak::Mismatch;
using sudoku::win32::MuligheterWindow;

std::u16string_view Units(const std::wstring& text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring W(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
// The text as the window hands it to the program.
std::string Utf8(const std::wstring& text) { return soak::Utf8(Units(text)); }

// A text for a failure message: short texts whole, long ones by their length and ends.
std::string Show(const std::wstring& text) {
  if (text.size() <= 60) return '"' + Utf8(text) + '"';
  return std::to_string(text.size()) + " characters \"" + Utf8(text.substr(0, 20)) + "..." +
         Utf8(text.substr(text.size() - 20)) + '"';
}

std::string Show(COLORREF c) {
  return "(" + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " +
         std::to_string(GetBValue(c)) + ")";
}

COLORREF ToColorref(soak::Rgb c) { return RGB(c.red, c.green, c.blue); }

// What a cell takes of the clipboard's text: up to its end (the first NUL), and of that what
// precedes the first line break, CR or LF.
std::wstring PastedPart(std::wstring text) {
  text.resize(std::wcslen(text.c_str()));
  return text.substr(0, text.find_first_of(L"\r\n"));
}

class Win32Soak final : public soak::Soak {
 public:
  Win32Soak(HINSTANCE instance, std::uint64_t seed)
      : Soak(seed), window_(instance, driver::TellingOptions()) {
    window_.Show();
    Pump();
  }

 private:
  HWND Cell(int i) const { return window_.Text1(i); }

  void Pump() { driver::Pump(window_); }

  static void PostKey(HWND target, UINT key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  }

  // Focuses the cell with its cursor `at` units into its text.
  void PutCursor(int cell, std::size_t at) {
    SetFocus(Cell(cell));
    SendMessageW(Cell(cell), EM_SETSEL, at, at);
  }

  void Do(const Action& a) override {
    std::wstring& held = held_[a.cell];
    switch (a.what) {
      case Act::kType:
        deletion_run_[a.cell] = 0;
        PutCursor(a.cell, held.size());
        for (const std::u16string& key : a.keys) {
          if (key == u"\n") {
            PostKey(Cell(a.cell), VK_RETURN);
          } else {
            // One WM_CHAR per UTF-16 unit, as TranslateMessage makes them from the keys.
            for (char16_t unit : key) PostMessageW(Cell(a.cell), WM_CHAR, unit, 1);
          }
          Pump();
          Typed();
          // A single-line box takes no line break from the keyboard.
          Expect(a.cell, key == u"\n" ? held : held + W(key), "typing");
        }
        break;
      case Act::kBackspace:
        PutCursor(a.cell, held.size());
        for (int k = 0; k < a.count; ++k) {
          Deleted(a.cell, held.empty() ? 0 : 1);
          PostMessageW(Cell(a.cell), WM_CHAR, VK_BACK, 1);
          Pump();
          // Wine's edit control takes back one UTF-16 unit, half of a surrogate pair; Windows'
          // the whole character. Either leaves the rest of the text as it was.
          const std::size_t units = soak::LastCharacterLength(Units(held));
          if (units == 2 && Holds(a.cell, held.substr(0, held.size() - 1)))
            Expect(a.cell, held.substr(0, held.size() - 1), "Backspace");
          else
            Expect(a.cell, held.substr(0, held.size() - units), "Backspace");
        }
        break;
      case Act::kEmpty:
        Deleted(a.cell, held.size());
        SetFocus(Cell(a.cell));
        SendMessageW(Cell(a.cell), EM_SETSEL, 0, -1);
        PostKey(Cell(a.cell), VK_DELETE);
        Pump();
        Expect(a.cell, std::wstring(), "select all and Delete");
        break;
      case Act::kPaste: {
        const std::wstring text = W(a.text);
        if (!driver::PutOnClipboard(text)) throw Mismatch("the clipboard takes no text");
        const std::size_t at = soak::CursorAt(Units(held), a.at);
        deletion_run_[a.cell] = 0;
        PutCursor(a.cell, at);
        SendMessageW(Cell(a.cell), WM_PASTE, 0, 0);
        Pump();
        Pasted(a.cell, held.size(), text.size());
        Expect(a.cell, held.substr(0, at) + PastedPart(text) + held.substr(at), "pasting");
        break;
      }
      case Act::kFill: {
        const driver::SeenMessage seen = driver::Click(window_, window_.Fyll_inn_knappen());
        FillClicked(seen.count, Utf8(seen.title), Utf8(seen.text));
        for (int i = 0; i < soak::kCells; ++i)
          if (held_[i].empty() && !model_.cell(i).text.empty()) {
            held_[i] = std::wstring(model_.cell(i).text.begin(), model_.cell(i).text.end());
            deletion_run_[i] = 0;  // a text set empties the undo buffer
          }
        break;
      }
      case Act::kClear:
        SendMessageW(window_.Puss_ut_knappen(), BM_CLICK, 0, 0);
        Pump();
        Cleared();
        for (std::wstring& text : held_) std::wstring().swap(text);
        deletion_run_.fill(0);
        break;
      case Act::kNearLimit:
        window_.behaviour().state().StepNumber = soak::kLargestStep - soak::kNearLimitGap;
        model_.SetStep(soak::kLargestStep - soak::kNearLimitGap);
        break;
    }
  }

  // Whether the cell holds exactly `want`. The cells are read after every action and every key,
  // texts of up to millions of units: so in one message rather than a length and a text, and
  // into a buffer kept from read to read rather than a new string, whose pages the system would
  // map and clear each time. One unit more than `want` is asked for, so a longer text reads
  // longer.
  bool Holds(int cell, const std::wstring& want) {
    const std::size_t asked = want.size() + 2;
    if (asked > read_.units) read_ = ReadBuffer(std::max(asked, 2 * read_.units));
    const int length = GetWindowTextW(Cell(cell), read_.data, static_cast<int>(asked));
    return static_cast<std::size_t>(length) == want.size() &&
           std::wmemcmp(read_.data, want.data(), want.size()) == 0;
  }

  // The cell must now hold `want`; an edit that changed it was one change event.
  void Expect(int cell, const std::wstring& want, const char* what) {
    if (!Holds(cell, want))
      throw Mismatch(std::string(what) + ": Text1(" + std::to_string(cell) + ") holds " +
                     Show(driver::Text(Cell(cell))) + ", want " + Show(want));
    if (want == held_[cell]) return;
    held_[cell] = want;
    soak::GiveBackRoom(held_[cell]);
    longest_held_[cell] = std::max(longest_held_[cell], want.size());
    model_.Edited(cell, Utf8(want));
  }

  void CheckAfter(const Action& a) override {
    for (int i = 0; i < soak::kCells; ++i)
      if (!Holds(i, held_[i]))
        throw Mismatch("Text1(" + std::to_string(i) + ") holds " + Show(driver::Text(Cell(i))) +
                       ", want " + Show(held_[i]));
    const int step = window_.behaviour().state().StepNumber;
    if (step != model_.step())
      throw Mismatch("step count " + std::to_string(step) + ", want " +
                     std::to_string(model_.step()));
    if (!IsWindowEnabled(window_.hwnd())) throw Mismatch("a message box stayed open");
    if (a.what != Act::kFill && a.what != Act::kClear && a.what != Act::kNearLimit)
      CheckLabel(a.cell);
  }

  void CheckLabel(int i) {
    HWND label = window_.Mulighter(i);
    const soak::LabelShown& want = model_.label(i);
    const std::string name = "Mulighter(" + std::to_string(i) + ")";
    const std::wstring caption = driver::Text(label);
    if (Utf8(caption) != want.caption)
      throw Mismatch(name + " shows " + Show(caption) + ", want \"" + want.caption.substr(0, 60) +
                     '"');
    if (driver::IsBold(label) != want.bold)
      throw Mismatch(name + (want.bold ? " is not bold" : " is bold"));
    const COLORREF colour = driver::LabelColours(window_, i).text;
    const COLORREF want_colour =
        want.colour ? ToColorref(*want.colour) : driver::kDesignLabelColour;
    if (colour != want_colour)
      throw Mismatch(name + " is in " + Show(colour) + ", want " + Show(want_colour));
    const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
    if ((style & SS_TYPEMASK) != SS_CENTER || !(style & SS_NOPREFIX))
      throw Mismatch(name + " is not centred text without prefixes");
  }

  void CheckWholeDisplay() override {
    for (int i = 0; i < soak::kCells; ++i) {
      CheckLabel(i);
      const soak::CellShown& want = model_.cell(i);
      const std::wstring text = driver::Text(Cell(i));
      if (Utf8(text) != want.text)
        throw Mismatch("Text1(" + std::to_string(i) + ") holds " + Show(text) + ", want \"" +
                       want.text.substr(0, 60) + '"');
      const COLORREF colour = driver::CellColours(window_, i).text;
      const COLORREF want_colour =
          want.colour ? ToColorref(*want.colour) : driver::kDesignCellColour;
      if (colour != want_colour)
        throw Mismatch("Text1(" + std::to_string(i) + ") is in " + Show(colour) + ", want " +
                       Show(want_colour));
    }
  }

  // Wine's edit control grows its text buffer to the longest text it has held, and its undo
  // buffer to the longest run of deletions with nothing typed, pasted or set between them, two
  // bytes a UTF-16 unit each, and shrinks neither; only destroying the control gives them back.
  long long KeptBytes() const override {
    long long kept = 0;
    for (int i = 0; i < soak::kCells; ++i)
      kept += 2 * static_cast<long long>(longest_held_[i] + longest_deletion_[i]);
    return kept;
  }
  void Deleted(int cell, std::size_t units) {
    deletion_run_[cell] += units;
    longest_deletion_[cell] = std::max(longest_deletion_[cell], deletion_run_[cell]);
  }

  // The bytes of every busy block on every heap of the process: the C runtime's, which holds the
  // program's own, and the process heap, where the controls keep their texts.
  long long HeapBytes() const override {
    std::vector<HANDLE> heaps(64);
    DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (count > heaps.size()) {
      heaps.resize(count);
      count = GetProcessHeaps(count, heaps.data());
    }
    if (count == 0 || count > heaps.size()) return -1;
    long long busy = 0;
    for (DWORD h = 0; h < count; ++h) {
      if (!HeapLock(heaps[h])) continue;
      PROCESS_HEAP_ENTRY entry{};
      while (HeapWalk(heaps[h], &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
      HeapUnlock(heaps[h]);
    }
    return busy;
  }

  long ResidentMb() const override {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long>(counters.WorkingSetSize >> 20);
  }

  // Outside every heap, so that the memory checks, which count the heaps, do not count it.
  struct ReadBuffer {
    explicit ReadBuffer(std::size_t size = 0)
        : units(size),
          data(size ? static_cast<wchar_t*>(VirtualAlloc(nullptr, size * sizeof(wchar_t),
                                                         MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
                    : nullptr) {
      if (size && !data) throw Mismatch("no memory for reading a cell");
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(ReadBuffer&& other) noexcept {
      std::swap(units, other.units);
      std::swap(data, other.data);
      return *this;
    }
    ~ReadBuffer() {
      if (data) VirtualFree(data, 0, MEM_RELEASE);
    }
    std::size_t units;
    wchar_t* data;
  };

  MuligheterWindow window_;
  ReadBuffer read_;                              // what Holds read last
  std::array<std::wstring, soak::kCells> held_;  // what each cell must hold
  // In UTF-16 units: the longest text each cell has held; what was deleted from it since its last
  // insertion or text set, and the most that ever was.
  std::array<std::size_t, soak::kCells> longest_held_{}, deletion_run_{}, longest_deletion_{};
};

}  // namespace

int main(int argc, char** argv) {
  const auto [actions, seed] = soak::ParseArguments(argc, argv);
  std::printf("soak: the Windows window, %ld actions, seed %llu\n", actions, seed);
  Win32Soak soak(GetModuleHandleW(nullptr), seed);
  return soak.Run(actions);
}
