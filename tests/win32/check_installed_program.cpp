// The installed program as a user meets it: its Start-menu shortcut, and the window that the
// shortcut starts, driven from outside the program through its controls' messages.
// Usage: check_installed_program.exe <version>   (after the installer ran, in its Wine prefix)
#include <windows.h>
// The shell's and the installer service's headers need windows.h first.
#include <msi.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/board.h"
#include "tests/scenarios.h"
#include "tests/win32/check.h"

using namespace sudoku;

namespace {

check::Runner t;

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

// A path as Windows compares them: any case, with or without a closing backslash.
std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), towlower);
  if (text.size() > 3 && text.back() == L'\\') text.pop_back();
  return text;
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

const std::wstring kShortcut = KnownFolder(FOLDERID_Programs) + L"\\Sudokuhjelp.lnk";
const std::wstring kFolder = KnownFolder(FOLDERID_LocalAppData) + L"\\Programs\\Sudokuhjelp";
const std::wstring kProgram = kFolder + L"\\sudokuhjelp.exe";

// The shortcut names the installed program, its folder, a Norwegian description and an icon.
void ShortcutPointsAtTheProgram() {
  IShellLinkW* link = nullptr;
  if (!t.True(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&link))),
              "a shell link object"))
    return;
  IPersistFile* file = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  if (t.True(file && SUCCEEDED(file->Load(kShortcut.c_str(), STGM_READ)),
             "the Start-menu shortcut loads: " + check::Show(kShortcut))) {
    wchar_t text[MAX_PATH] = {};
    link->GetPath(text, MAX_PATH, nullptr, 0);
    t.Equal(Lower(text), Lower(kProgram), "the shortcut's target");
    link->GetWorkingDirectory(text, MAX_PATH);
    t.Equal(Lower(text), Lower(kFolder), "the shortcut's working folder");
    link->GetDescription(text, MAX_PATH);
    t.Equal(std::wstring(text), std::wstring(L"Et program til hjelp i Sudoku"),
            "the shortcut's description");
    int index = -1;
    link->GetIconLocation(text, MAX_PATH, &index);
    const HICON icon = ExtractIconW(GetModuleHandleW(nullptr), text, index);
    t.True(icon != nullptr && icon != reinterpret_cast<HICON>(1),
           "the shortcut's icon loads from " + check::Show(std::wstring(text)));
    if (icon) DestroyIcon(icon);
  }
  if (file) file->Release();
  link->Release();
}

// Windows' list of installed apps reads an installer's product through the installer service:
// one product of the upgrade code, with its name, version, publisher and an icon that loads.
void OneInstalledProduct(const wchar_t* version) {
  constexpr wchar_t kUpgradeCode[] = L"{6C3F7A3E-1B2D-4C5E-9F10-2A3B4C5D6E7F}";
  std::vector<std::wstring> products;
  wchar_t code[39] = {};
  while (MsiEnumRelatedProductsW(kUpgradeCode, 0, static_cast<DWORD>(products.size()), code) ==
         ERROR_SUCCESS)
    products.push_back(code);
  if (!t.Equal(products.size(), std::size_t{1}, "installed products of the upgrade code")) return;
  const auto property = [&](const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    MsiGetProductInfoW(products[0].c_str(), name, value, &size);
    return std::wstring(value);
  };
  t.Equal(property(INSTALLPROPERTY_INSTALLEDPRODUCTNAME), std::wstring(L"Sudokuhjelp"), "name");
  t.Equal(property(INSTALLPROPERTY_VERSIONSTRING), std::wstring(version), "version");
  t.Equal(property(INSTALLPROPERTY_PUBLISHER), std::wstring(L"The Sudokuhjelp developers"),
          "publisher");
  const std::wstring icon = property(INSTALLPROPERTY_PRODUCTICON);
  const HICON loaded = ExtractIconW(GetModuleHandleW(nullptr), icon.c_str(), 0);
  t.True(loaded != nullptr && loaded != reinterpret_cast<HICON>(1),
         "the product's icon loads from " + check::Show(icon));
  if (loaded) DestroyIcon(loaded);
}

// The program's window and controls, found as a user's tools find them: the top-level window of
// the class "Muligheter" that the process shows, its cells and labels in the order of their ids.
struct Window {
  HANDLE process = nullptr;
  HWND top = nullptr;
  std::vector<HWND> cells, labels;
  HWND fill = nullptr, clear = nullptr;
};

std::wstring Text(HWND control) {
  // Sent across processes: the system copies the text back.
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

BOOL CALLBACK FindTop(HWND candidate, LPARAM found) {
  auto* w = reinterpret_cast<Window*>(found);
  wchar_t kind[32] = {};
  GetClassNameW(candidate, kind, 32);
  if (std::wstring(kind) != L"Muligheter" || !IsWindowVisible(candidate)) return TRUE;
  w->top = candidate;
  return FALSE;
}

BOOL CALLBACK CollectControl(HWND control, LPARAM found) {
  auto* w = reinterpret_cast<Window*>(found);
  wchar_t kind[32] = {};
  GetClassNameW(control, kind, 32);
  const std::wstring name = Lower(kind);
  if (name == L"edit") w->cells.push_back(control);
  // The window's announcements come from a static too, of no size: a label is one with an area.
  RECT area{};
  if (name == L"static" && GetClientRect(control, &area) && !IsRectEmpty(&area))
    w->labels.push_back(control);
  if (name == L"button") {
    const std::wstring caption = Text(control);
    if (caption == L"Fyll inn sikre") w->fill = control;
    if (caption == L"Puss ut") w->clear = control;
  }
  return TRUE;
}

// Starts the program from its Start-menu shortcut, as a click on it does, and finds its window.
bool Start(Window& w) {
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  run.fMask = SEE_MASK_NOASYNC;
  run.lpFile = kShortcut.c_str();
  run.nShow = SW_SHOWNORMAL;
  if (!t.True(ShellExecuteExW(&run), "the shortcut opens")) return false;
  // The shell may start the program through a launcher of its own: the process is the window's.
  // Up to a minute: only a hung start waits that long, and Wine on a busy machine takes seconds.
  for (int tries = 0; !w.top && tries < 600; ++tries) {
    EnumWindows(&FindTop, reinterpret_cast<LPARAM>(&w));
    if (!w.top) Sleep(100);
  }
  if (!t.True(w.top != nullptr, "the program shows its window")) return false;
  DWORD pid = 0;
  GetWindowThreadProcessId(w.top, &pid);
  w.process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  t.Equal(Text(w.top), std::wstring(L"Sudoku"), "the window's title");
  EnumChildWindows(w.top, &CollectControl, reinterpret_cast<LPARAM>(&w));
  const auto by_id = [](HWND a, HWND b) { return GetDlgCtrlID(a) < GetDlgCtrlID(b); };
  std::sort(w.cells.begin(), w.cells.end(), by_id);
  std::sort(w.labels.begin(), w.labels.end(), by_id);
  return t.Equal(w.cells.size(), std::size_t{kCellCount}, "cells") &&
         t.Equal(w.labels.size(), std::size_t{kCellCount}, "candidate labels") &&
         t.True(w.fill && w.clear, "both buttons");
}

void Close(Window& w) {
  PostMessageW(w.top, WM_CLOSE, 0, 0);
  t.True(WaitForSingleObject(w.process, 10000) == WAIT_OBJECT_0, "the program ends when closed");
  CloseHandle(w.process);
}

// Keys go to the cell as the keyboard's would; sent, so each is handled before the next.
void Type(HWND cell, std::string_view utf8) {
  SendMessageW(cell, WM_KEYDOWN, VK_END, 1);
  for (wchar_t unit : win32::Utf16(utf8)) SendMessageW(cell, WM_CHAR, unit, 1);
}

void Erase(HWND cell) {
  SendMessageW(cell, WM_KEYDOWN, VK_END, 1);
  for (int guard = 0; !Text(cell).empty() && guard < 1000; ++guard)
    SendMessageW(cell, WM_CHAR, VK_BACK, 1);
}

BOOL CALLBACK FindBox(HWND candidate, LPARAM found) {
  wchar_t kind[32] = {};
  GetClassNameW(candidate, kind, 32);
  if (std::wstring(kind) != L"#32770" || !IsWindowVisible(candidate)) return TRUE;
  *reinterpret_cast<HWND*>(found) = candidate;
  return FALSE;
}

// Clicks a button; returns the text of the message box it opened, closed with OK, or "".
std::wstring Click(const Window& w, HWND button) {
  // Not waited for: a message box would hold the click until it is closed. A message sent after
  // it returns once the click is done, or once the box waits for the user.
  SendNotifyMessageW(button, BM_CLICK, 0, 0);
  SendMessageW(w.top, WM_NULL, 0, 0);
  const DWORD thread = GetWindowThreadProcessId(w.top, nullptr);
  HWND box = nullptr;
  for (int tries = 0; !box && tries < 3; ++tries) {
    EnumThreadWindows(thread, &FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) SendMessageW(w.top, WM_NULL, 0, 0);
  }
  if (!box) return {};
  std::wstring seen = Text(box) + L": ";
  HWND child = nullptr;
  while ((child = FindWindowExW(box, child, L"Static", nullptr))) seen += Text(child);
  SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  for (int tries = 0; IsWindow(box) && tries < 500; ++tries) Sleep(20);  // up to 10 s
  t.True(!IsWindow(box), "the message box closes with OK");
  return seen;
}

// The window's scenarios, each in a fresh start of the installed program: the texts of the cells
// and the labels, and the message box. Fonts and colours stay in the program's own process; its
// test suite checks them on the same window.
void RunScenario(const scenarios::Scenario& scenario) {
  Window w;
  const bool started = Start(w);
  if (w.process && !started) Close(w);
  if (!started) return;
  for (const scenarios::Action& action : scenario.actions) {
    switch (action.what) {
      case scenarios::Do::kType:
        Type(w.cells[action.cell], action.text);
        break;
      case scenarios::Do::kErase:
        Erase(w.cells[action.cell]);
        break;
      case scenarios::Do::kFill:
        t.Equal(Click(w, w.fill), std::wstring(), "the message box after a fill step");
        break;
      case scenarios::Do::kFillNothing:
        t.Equal(Click(w, w.fill), std::wstring(L"Sudoku: Ingen sikre fins (eller ferdig)."),
                "the message box after a fill step");
        break;
      case scenarios::Do::kClear:
        Click(w, w.clear);
        break;
    }
  }
  for (const scenarios::LabelIs& want : scenario.labels)
    t.Equal(Text(w.labels[want.label]), win32::Utf16(want.caption),
            check::Indexed("Mulighter", want.label) + " caption");
  for (const scenarios::CellIs& want : scenario.cells)
    t.Equal(Text(w.cells[want.cell]), win32::Utf16(want.text),
            check::Indexed("Text1", want.cell) + " text");
  Close(w);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  t.Case("one installed product of this version", [&] { OneInstalledProduct(argv[1]); });
  t.Case("the program and its licence are installed", [] {
    t.True(Exists(kProgram), "the program is installed as " + check::Show(kProgram));
    t.True(Exists(kFolder + L"\\LICENSE.txt"), "the licence is installed beside it");
  });
  t.Case("the Start-menu shortcut points at the installed program", ShortcutPointsAtTheProgram);
  for (const scenarios::Scenario& scenario : scenarios::All())
    t.Case(scenario.name, [&] { RunScenario(scenario); });
  CoUninitialize();
  return t.Finish();
}
