// Builds the window's controls from the layout tables, paints its surface, and shows on the
// controls what the shared behaviour tells.
#include "window/win32/muligheter_window.h"

#include <algorithm>
#include <optional>

#include "window/layout.h"
#include "window/win32/resource_ids.h"
#include "window/win32/text_conversion.h"

namespace sudoku::win32 {

namespace {

constexpr wchar_t kClassName[] = L"Muligheter";

// Control identifiers: the cells and labels by index, then the buttons. None is IDOK or
// IDCANCEL, which the dialog navigation sends for Enter and Esc.
constexpr int kFirstCellId = 100;
constexpr int kFirstLabelId = 200;
constexpr int kFyllInnId = 300;
constexpr int kPussUtId = 301;

constexpr COLORREF kPaperWhite = RGB(255, 255, 255);  // the picture's transparent colour

COLORREF ToColorref(Colour colour) { return static_cast<COLORREF>(colour.value); }

int IndexOf(HWND control, int first_id) {
  const int index = GetDlgCtrlID(control) - first_id;
  return index >= 0 && index < kCellCount ? index : -1;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, kClassName, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  // The grid icon, the same resource that Explorer shows for the program file.
  wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SUDOKU_IDI_GRID), IMAGE_ICON,
                                           0, 0, LR_DEFAULTSIZE | LR_SHARED));
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SUDOKU_IDI_GRID),
                                             IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
}

// A filled rectangle with a one-pixel outline, as the shapes of the surface are drawn.
void FilledRectangle(HDC dc, const RECT& at, COLORREF fill, HBRUSH outline) {
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &at, brush);
  DeleteObject(brush);
  FrameRect(dc, &at, outline);
}

void DrawLabel(HDC dc, HFONT font, const char* text, RECT at) {
  HGDIOBJ previous = SelectObject(dc, font);
  const std::wstring caption = Utf16(text);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &at,
            DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
}

}  // namespace

MuligheterWindow::MuligheterWindow(HINSTANCE instance, Options options)
    : instance_(instance), options_(options), scale_(Scale::OfScreen()), behaviour_(*this) {
  RegisterWindowClass(instance_, &WindowProc);
  cell_font_ = MakeFont(layout::kCellFont, scale_);
  label_font_ = MakeFont(layout::kDialogFont, scale_);
  bold_label_font_ = MakeFont(layout::kDialogFont, scale_, /*bold=*/true);
  legend_font_ = MakeFont(layout::kLegendFont, scale_);
  title_font_ = MakeFont(layout::kTitleFont, scale_);
  button_font_ = MakeFont(layout::kButtonFont, scale_);
  picture_ = static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(SUDOKU_IDB_PICTURE),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  MakeBrushes();

  // The restored size is the layout's client area; the system places the window.
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  RECT frame{0, 0, scale_.X(layout::kClientWidth), scale_.Y(layout::kClientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  const std::wstring caption = Utf16(kCaption);
  CreateWindowExW(0, kClassName, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance_,
                  this);  // WM_NCCREATE stores hwnd_

  // Creation order is the Tab order: cells 0-35, "Puss ut", "Fyll inn sikre".
  BuildCellGrid();
  BuildButtons();
  BuildCandidatePanel();
  built_ = true;
  behaviour_.Form_Load();
}

MuligheterWindow::~MuligheterWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  for (HFONT font :
       {cell_font_, label_font_, bold_label_font_, legend_font_, title_font_, button_font_})
    DeleteObject(font);
  DeleteObject(picture_);
  FreeBrushes();
}

void MuligheterWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
  UpdateWindow(hwnd_);
  SetFocus(text1_[0]);
}

bool MuligheterWindow::PreTranslate(MSG& message) {
  return hwnd_ && IsDialogMessageW(hwnd_, &message);
}

HWND MuligheterWindow::MakeChild(const wchar_t* kind, const std::wstring& text, DWORD style,
                                 const RECT& at, int id, HFONT font) {
  HWND control =
      CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                      at.right - at.left, at.bottom - at.top, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void MuligheterWindow::BuildCellGrid() {
  // Borderless, centred, one line that scrolls sideways; Shape1 shows between the cells.
  const std::wstring design_text = Utf16(layout::kCellDesignText);
  for (int i = 0; i < kCellCount; ++i) {
    text1_[i] = MakeChild(L"EDIT", design_text, WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL,
                          scale_.Pixels(layout::CellRect(i)), kFirstCellId + i, cell_font_);
    SendMessageW(text1_[i], EM_SETLIMITTEXT, 0, 0);  // 0 lifts the limit as far as it goes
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
  }
}

void MuligheterWindow::MakeBrushes() {
  window_brush_ = CreateSolidBrush(options_.system_colours(COLOR_WINDOW));
  light_brush_ = CreateSolidBrush(options_.system_colours(COLOR_3DLIGHT));
  face_brush_ = CreateSolidBrush(options_.system_colours(COLOR_BTNFACE));
}

void MuligheterWindow::FreeBrushes() {
  for (HBRUSH brush : {window_brush_, light_brush_, face_brush_}) DeleteObject(brush);
}

LRESULT CALLBACK MuligheterWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  MuligheterWindow* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<MuligheterWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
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
      return CellColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_CTLCOLORSTATIC:
      return LabelColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers the whole surface
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      Paint(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wparam));
      return 0;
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
    case WM_SYSCOLORCHANGE:
      FreeBrushes();
      MakeBrushes();
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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
    if (code != EN_CHANGE || !built_) return;
    const int i = id - kFirstCellId;
    behaviour_.Text1_Change(i, Utf8(WindowText(text1_[i])));
  } else if (id == kFyllInnId && code == BN_CLICKED) {
    behaviour_.Fyll_inn_knappen_Click();
  } else if (id == kPussUtId && code == BN_CLICKED) {
    behaviour_.Puss_ut_knappen_Click();
  }
}

LRESULT MuligheterWindow::CellColours(HDC dc, HWND cell) {
  const int i = IndexOf(cell, kFirstCellId);
  if (i < 0 || cell != text1_[i])
    return DefWindowProcW(hwnd_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(cell));
  const std::optional<Colour>& colour = behaviour_.shown().cells[i].colour;
  SetTextColor(dc, colour ? ToColorref(*colour) : options_.system_colours(COLOR_WINDOWTEXT));
  // Boxes 2, 3 and 6 in the three-dimensional light colour, system colour 22.
  const bool shaded = layout::IsShaded(i);
  SetBkColor(dc, options_.system_colours(shaded ? COLOR_3DLIGHT : COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(shaded ? light_brush_ : window_brush_);
}

LRESULT MuligheterWindow::LabelColours(HDC dc, HWND label) {
  const int i = IndexOf(label, kFirstLabelId);
  if (i < 0 || label != mulighter_[i])
    return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(label));
  const std::optional<Colour>& colour = behaviour_.shown().labels[i].colour;
  SetTextColor(dc, colour ? ToColorref(*colour) : options_.system_colours(COLOR_BTNTEXT));
  SetBkColor(dc, options_.system_colours(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(face_brush_);
}

void MuligheterWindow::Paint(HDC dc) {
  // The surface in stacking order: the window's background, Shape1, the fourteen lines, the
  // legend's captions and swatches, the title and the picture. The cells, labels and buttons
  // are child windows, drawn by themselves and clipped out of this drawing.
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, face_brush_);

  HBRUSH outline = CreateSolidBrush(options_.system_colours(COLOR_WINDOWTEXT));
  const int grey = layout::kShape1Grey;
  FilledRectangle(dc, scale_.Pixels(layout::kShape1), RGB(grey, grey, grey), outline);
  for (const layout::NamedLine& line : layout::kLines) {
    const RECT at = scale_.Pixels(line.at);
    FillRect(dc, &at, outline);
  }

  const int previous_mode = SetBkMode(dc, TRANSPARENT);  // Label1 and Label2 are see-through
  const COLORREF previous_colour = SetTextColor(dc, options_.system_colours(COLOR_BTNTEXT));
  for (int k = 0; k < kLegendSwatches; ++k)
    DrawLabel(dc, legend_font_, layout::kLegend[k].caption,
              scale_.Pixels(layout::LegendCaptionRect(k)));
  for (int k = 0; k < kLegendSwatches; ++k)
    FilledRectangle(dc, scale_.Pixels(layout::SwatchRect(k)),
                    ToColorref(behaviour_.shown().swatches[k].value_or(kBlack)), outline);
  DrawLabel(dc, title_font_, layout::kTitle, scale_.Pixels(layout::kLabel2));
  SetTextColor(dc, previous_colour);
  SetBkMode(dc, previous_mode);
  DeleteObject(outline);

  // The picture at its natural size, unscaled, with its white left out.
  BITMAP bitmap;
  if (picture_ && GetObjectW(picture_, sizeof bitmap, &bitmap)) {
    const RECT at = scale_.Pixels(layout::kImage1);
    const int width = std::min<int>(bitmap.bmWidth, at.right - at.left);
    const int height = std::min<int>(bitmap.bmHeight, at.bottom - at.top);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture_);
    TransparentBlt(dc, at.left, at.top, width, height, source, 0, 0, width, height, kPaperWhite);
    SelectObject(source, previous);
    DeleteDC(source);
  }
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
}

void MuligheterWindow::SetBold(int label, bool bold) {
  SendMessageW(mulighter_.at(label), WM_SETFONT,
               reinterpret_cast<WPARAM>(bold ? bold_label_font_ : label_font_), TRUE);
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

// Not yet spoken on Windows: the cells' and labels' screen-reader words come with the window's
// accessibility.
void MuligheterWindow::SetCellDescription(int, std::string_view) {}
void MuligheterWindow::SetLabelDescription(int, std::string_view) {}

void MuligheterWindow::ShowMessage(std::string_view title, std::string_view text) {
  // Modal: the window is disabled until the user closes the box.
  MessageBoxW(hwnd_, Utf16(text).c_str(), Utf16(title).c_str(), MB_OK);
}

}  // namespace sudoku::win32
