// Builds the window's controls from the layout tables, shows on them what the shared behaviour
// tells, and hands its painting to the painter.
#include "window/win32/muligheter_window.h"

#include <optional>

#include "window/accessible_names.h"
#include "window/grid_keys.h"
#include "window/layout.h"
#include "window/win32/resource_ids.h"
#include "window/win32/single_line.h"
#include "window/win32/text_conversion.h"
#include "window/win32/uia_notification.h"
#include "window/win32/window_class.h"

namespace sudoku::win32 {

namespace {

constexpr wchar_t kClassName[] = L"Muligheter";

// Control identifiers: the cells and labels by index, then the buttons. None is IDOK or
// IDCANCEL, which the dialog navigation sends for Enter and Esc.
constexpr int kFirstCellId = 100;
constexpr int kFirstLabelId = 200;
constexpr int kFyllInnId = 300;
constexpr int kPussUtId = 301;
constexpr int kKunngjoringId = 302;

// What a message of the window's thread is to the open question, if anything.
std::optional<QuestionEvent> QuestionEventOf(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      switch (message.wParam) {
        case VK_ESCAPE:
          return QuestionEvent::kEscape;
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
          return QuestionEvent::kModifierAlone;
        default:
          return QuestionEvent::kKey;
      }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN:
      return QuestionEvent::kClickOrTap;
    default:
      return std::nullopt;
  }
}

int IndexOf(HWND control, int first_id) {
  const int index = GetDlgCtrlID(control) - first_id;
  return index >= 0 && index < kCellCount ? index : -1;
}

// The grid icon, the same resource that Explorer shows for the program file.
HICON GridIcon(HINSTANCE instance, int width, int height, UINT flags) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SUDOKU_IDI_GRID), IMAGE_ICON,
                                       width, height, flags | LR_SHARED));
}

}  // namespace

MuligheterWindow::MuligheterWindow(HINSTANCE instance, Options options)
    : instance_(instance),
      options_(options),
      scale_(Scale::OfScreen()),
      cell_font_(MakeFont(layout::kCellFont, scale_)),
      label_font_(MakeFont(layout::kDialogFont, scale_)),
      bold_label_font_(MakeFont(layout::kDialogFont, scale_, /*bold=*/true)),
      button_font_(MakeFont(layout::kButtonFont, scale_)),
      painter_(instance, scale_, options.system_colours),
      bubble_(instance, painter_),
      behaviour_(*this) {
  // The large icon first: a shared icon is loaded once, in the size that it is first asked for.
  HICON icon = GridIcon(instance_, 0, 0, LR_DEFAULTSIZE);
  HICON small_icon =
      GridIcon(instance_, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0);
  RegisterWindowClass(instance_, kClassName, &WindowProc, icon, small_icon);

  // The restored size is the layout's client area; the system places the window.
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  auto restored = [&] {
    return scale_.Framed(
        RECT{0, 0, scale_.X(layout::kClientWidth), scale_.Y(layout::kClientHeight)}, style);
  };
  const SIZE size = restored();
  const std::wstring caption = Utf16(kCaption);
  CreateWindowExW(0, kClassName, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                  size.cy, nullptr, nullptr, instance_, this);  // WM_NCCREATE stores hwnd_
  // The window may have opened on a screen of another scale than the main one, which draws its
  // frame at its own scale too.
  if (const Scale own = options_.scale_of_window(hwnd_, scale_); !(own == scale_)) {
    Rescale(own);
    const SIZE sized = restored();
    SetWindowPos(hwnd_, nullptr, 0, 0, sized.cx, sized.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Creation order is the Tab order: cells 0-35, "Puss ut", "Fyll inn sikre".
  BuildCellGrid();
  BuildButtons();
  BuildCandidatePanel();
  BuildAnnouncer();
  // Named by its caption, and described by its keys, read as the window opens.
  SpeakWith(hwnd_, *this);
  built_ = true;
  behaviour_.Form_Load();
}

MuligheterWindow::~MuligheterWindow() {
  bubble_.Close();
  if (hwnd_) DestroyWindow(hwnd_);
}

void MuligheterWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
  UpdateWindow(hwnd_);
  SetFocus(text1_[0]);
}

bool MuligheterWindow::PreTranslate(MSG& message) {
  // Told to the open question before the key or click does its own job, which Escape's ends.
  if (const std::optional<QuestionEvent> event = QuestionEventOf(message);
      event && (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd)) &&
      behaviour_.Question_Event(*event))
    return true;
  return hwnd_ && IsDialogMessageW(hwnd_, &message);
}

HWND MuligheterWindow::MakeChild(const wchar_t* kind, const std::wstring& text, DWORD style,
                                 const RECT& at, int id, const Font& font) {
  HWND control =
      CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                      at.right - at.left, at.bottom - at.top, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  return control;
}

void MuligheterWindow::BuildCellGrid() {
  // Borderless, centred, one line that scrolls sideways; Shape1 shows between the cells.
  const std::wstring design_text = Utf16(layout::kCellDesignText);
  for (int i = 0; i < kCellCount; ++i) {
    text1_[i] = MakeChild(L"EDIT", design_text, WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL,
                          scale_.Pixels(layout::CellRect(i)), kFirstCellId + i, cell_font_);
    SendMessageW(text1_[i], EM_SETLIMITTEXT, 0, 0);  // 0 lifts the limit as far as it goes
    KeepToOneLine(text1_[i]);
    ListenForGridKeys(text1_[i], *this);
    SpeakWith(text1_[i], *this);
  }
}

void MuligheterWindow::BuildButtons() {
  auto make = [&](const layout::Button& button, int id) {
    return MakeChild(L"BUTTON", Utf16(button.caption), WS_TABSTOP | BS_PUSHBUTTON,
                     scale_.Pixels(button.at), id, button_font_);
  };
  puss_ut_knappen_ = make(layout::kPussUtKnappen, kPussUtId);
  fyll_inn_knappen_ = make(layout::kFyllInnKnappen, kFyllInnId);
}

void MuligheterWindow::BuildCandidatePanel() {
  // No prefix: an "&" that a user types is shown, not taken for an access key.
  const std::wstring design_caption = Utf16(layout::kLabelDesignCaption);
  for (int i = 0; i < kCellCount; ++i) {
    mulighter_[i] = MakeChild(L"STATIC", design_caption, SS_LEFT | SS_NOPREFIX,
                              scale_.Pixels(layout::LabelRect(i)), kFirstLabelId + i, label_font_);
    SpeakWith(mulighter_[i], *this);
  }
}

void MuligheterWindow::Rescale(const Scale& scale) {
  behaviour_.Question_Event(QuestionEvent::kScaleChanged);  // laid out at the old scale
  scale_ = scale;
  painter_.Rescale(scale);
  Font cell_font = MakeFont(layout::kCellFont, scale);
  Font label_font = MakeFont(layout::kDialogFont, scale);
  Font bold_label_font = MakeFont(layout::kDialogFont, scale, /*bold=*/true);
  Font button_font = MakeFont(layout::kButtonFont, scale);
  // Before the window is built, the new fonts are only kept for the controls to come.
  auto place = [&](HWND control, const RECT& at, const Font& font) {
    if (control == nullptr) return;
    SetWindowPos(control, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  };
  for (int i = 0; i < kCellCount; ++i) {
    place(text1_[i], scale.Pixels(layout::CellRect(i)), cell_font);
    place(mulighter_[i], scale.Pixels(layout::LabelRect(i)),
          behaviour_.shown().labels[i].bold ? bold_label_font : label_font);
  }
  place(fyll_inn_knappen_, scale.Pixels(layout::kFyllInnKnappen.at), button_font);
  place(puss_ut_knappen_, scale.Pixels(layout::kPussUtKnappen.at), button_font);
  if (kunngjoring_ != nullptr)
    SendMessageW(kunngjoring_, WM_SETFONT, reinterpret_cast<WPARAM>(label_font.get()), FALSE);
  // The old fonts go only now that no control uses them.
  cell_font_ = std::move(cell_font);
  label_font_ = std::move(label_font);
  bold_label_font_ = std::move(bold_label_font);
  button_font_ = std::move(button_font);
  if (hwnd_ != nullptr)
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK MuligheterWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  MuligheterWindow* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<MuligheterWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    // Windows 10 1607 runs the program per monitor in the first way (PerMonitor in the manifest),
    // which scales the frame with the screen only when the window asks; later ones always do.
    static const auto enable_frame_scaling =
        FromUser32<BOOL(WINAPI*)(HWND)>("EnableNonClientDpiScaling");
    if (enable_frame_scaling) enable_frame_scaling(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  } else {
    self = reinterpret_cast<MuligheterWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT MuligheterWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return ControlColours(message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return *PaintAll(hwnd_, message, wparam, [&](HDC dc) { PaintSurface(dc); });
    case WM_ACTIVATE:
      // A plain window forgets its focused control when another window takes the focus:
      // remember it here, and give it back in WM_SETFOCUS, which activation sends.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) focus_ = focus;
      }
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_SETFOCUS:
      SetFocus(focus_ && IsWindow(focus_) ? focus_ : text1_[0]);
      return 0;
    case WM_SETTINGCHANGE:
      if (wparam != SPI_SETHIGHCONTRAST) return DefWindowProcW(hwnd_, message, wparam, lparam);
      [[fallthrough]];
    case WM_SYSCOLORCHANGE:
      painter_.MakeBrushes();
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return 0;
    case WM_DPICHANGED: {
      // Moved to a screen of another scale (or the scale changed): laid out anew at it, in the
      // rectangle Windows suggests, which keeps the window where the user put it.
      Rescale(Scale(LOWORD(wparam), HIWORD(wparam)));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE:
      TellRoom();
      return 0;
    case WM_DESTROY:
      if (options_.quit_when_closed) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

void MuligheterWindow::OnCommand(int id, int code) {
  if (id >= kFirstCellId && id < kFirstCellId + kCellCount) {
    // Raised inside SetWindowTextW as well as by typing, which is what the bulk changes need.
    if (code == EN_KILLFOCUS) behaviour_.Question_Event(QuestionEvent::kFocusLeft);
    if (code != EN_CHANGE || !built_) return;
    const int i = id - kFirstCellId;
    behaviour_.Text1_Change(i, Utf8(WindowText(text1_[i])));
  } else if (id == kFyllInnId && code == BN_CLICKED) {
    behaviour_.Fyll_inn_knappen_Click();
  } else if (id == kPussUtId && code == BN_CLICKED) {
    behaviour_.Puss_ut_knappen_Click();
  }
}

void MuligheterWindow::TellRoom() {
  RECT client;
  GetClientRect(hwnd_, &client);
  behaviour_.Form_Resize(QuestionRoom{.width = MulDiv(client.right, 1440, scale_.dpi_x()),
                                      .height = MulDiv(client.bottom, 1440, scale_.dpi_y())});
}

void MuligheterWindow::PaintSurface(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  painter_.PaintSurface(dc, client, behaviour_.shown());
}

LRESULT MuligheterWindow::ControlColours(UINT message, HDC dc, HWND control) {
  // Only the cells and the candidate labels take their colours from the board as shown.
  const bool cell = message == WM_CTLCOLOREDIT;
  const int i = IndexOf(control, cell ? kFirstCellId : kFirstLabelId);
  if (i < 0 || control != (cell ? text1_[i] : mulighter_[i]))
    return DefWindowProcW(hwnd_, message, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
  return reinterpret_cast<LRESULT>(cell ? painter_.CellColours(dc, i, behaviour_.shown())
                                        : painter_.LabelColours(dc, i, behaviour_.shown()));
}

void MuligheterWindow::SetCellText(int cell, std::string_view text) {
  // The edit control sends EN_CHANGE, and with it Text1_Change, before SetWindowTextW returns.
  SetWindowTextW(text1_.at(cell), Utf16(text).c_str());
}

// The colours are painted from the behaviour's board, in WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC.
void MuligheterWindow::SetCellColour(int cell, Colour) {
  InvalidateRect(text1_.at(cell), nullptr, TRUE);
}

void MuligheterWindow::SetCaption(int label, std::string_view caption) {
  SetWindowTextW(mulighter_.at(label), Utf16(caption).c_str());
  AnnounceNameChange(mulighter_[label]);  // its name is its caption
}

void MuligheterWindow::SetBold(int label, bool bold) {
  SendMessageW(mulighter_.at(label), WM_SETFONT,
               reinterpret_cast<WPARAM>((bold ? bold_label_font_ : label_font_).get()), TRUE);
}

void MuligheterWindow::SetLabelColour(int label, Colour) {
  InvalidateRect(mulighter_.at(label), nullptr, TRUE);
}

void MuligheterWindow::CentreLabel(int label) {
  const LONG_PTR style = GetWindowLongPtrW(mulighter_.at(label), GWL_STYLE);
  SetWindowLongPtrW(mulighter_[label], GWL_STYLE, (style & ~SS_TYPEMASK) | SS_CENTER);
  InvalidateRect(mulighter_[label], nullptr, TRUE);
}

void MuligheterWindow::SetSwatchColour(int swatch, Colour) {
  const RECT at = scale_.Pixels(layout::SwatchRect(swatch));
  InvalidateRect(hwnd_, &at, FALSE);
}

// A screen reader reads the words from the behaviour's board when it asks (AccessibleDescription).
void MuligheterWindow::BuildAnnouncer() {
  // Not in the Tab order and draws nothing, but visible: screen readers skip what is hidden.
  kunngjoring_ =
      MakeChild(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, RECT{}, kKunngjoringId, label_font_);
  SpeakWith(kunngjoring_, *this);
}

// A UI Automation notification where Windows has one. MSAA has no announcement: elsewhere a live
// region's change is the nearest a screen reader follows. Never both, or it would be heard twice.
void MuligheterWindow::Announce(std::string_view words) {
  announcement_ = Utf16(words);
  if (RaiseNotification(kunngjoring_, announcement_)) return;
  AnnounceNameChange(kunngjoring_);
  AnnounceLiveRegionChange(kunngjoring_);
}

bool MuligheterWindow::OnGridKey(HWND edit, GridKey key, const CellCaret& caret) {
  const int cell = IndexOf(edit, kFirstCellId);
  if (cell < 0 || edit != text1_[cell]) return false;
  const KeyAnswer answer = behaviour_.Text1_KeyDown(cell, key, caret);
  if (answer.focus >= 0) {
    SetFocus(text1_[answer.focus]);
    SendMessageW(text1_[answer.focus], EM_SETSEL, 0, -1);  // as Tab leaves it
  }
  if (!answer.words.empty()) Announce(answer.words);
  return answer.handled;
}

// A cell's words are part of its name (AccessibleName), which a screen reader also brails.
void MuligheterWindow::SetCellDescription(int cell, std::string_view) {
  AnnounceNameChange(text1_.at(cell));
}

void MuligheterWindow::SetLabelDescription(int label, std::string_view) {
  AnnounceDescriptionChange(mulighter_.at(label));
}

// A cell is named by its place and its words; a label by its caption, exactly as shown (the
// system's own view would drop an "&"); the labels' descriptions are the behaviour's words.
std::wstring MuligheterWindow::AccessibleName(HWND control) const {
  if (const int cell = IndexOf(control, kFirstCellId); cell >= 0 && control == text1_[cell])
    return Utf16(CellNameAndWords(cell, behaviour_.shown().cells[cell].description));
  if (const int label = IndexOf(control, kFirstLabelId); label >= 0 && control == mulighter_[label])
    return Utf16(behaviour_.shown().labels[label].caption);
  if (control == kunngjoring_) return announcement_;
  if (control == hwnd_) return Utf16(kCaption);
  return {};
}

std::wstring MuligheterWindow::AccessibleDescription(HWND control) const {
  if (const int label = IndexOf(control, kFirstLabelId); label >= 0 && control == mulighter_[label])
    return Utf16(behaviour_.shown().labels[label].description);
  if (control == hwnd_) return Utf16(kGridKeysHelp);
  return {};
}

void MuligheterWindow::ShowQuestion(const Question& question) {
  bubble_.Open(hwnd_, scale_, question, text1_);
}

void MuligheterWindow::CloseQuestion(const Question&) { bubble_.Close(); }

void MuligheterWindow::ShowMessage(std::string_view title, std::string_view text) {
  // Modal: the window is disabled until the user closes the box.
  MessageBoxW(hwnd_, Utf16(text).c_str(), Utf16(title).c_str(), MB_OK);
}

}  // namespace sudoku::win32
