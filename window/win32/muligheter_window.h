// The window Muligheter on the Windows API: builds the controls from the layout tables and turns
// their notifications into the shared behaviour's handlers.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "logic/board.h"
#include "window/controls.h"
#include "window/muligheter.h"
#include "window/step_colours.h"
#include "window/win32/win32_layout.h"

namespace sudoku::win32 {

// Where the window reads the system's colours by role (COLOR_BTNFACE, COLOR_WINDOWTEXT, ...).
using SystemColours = DWORD(WINAPI*)(int index);

class MuligheterWindow final : private Controls {
 public:
  struct Options {
    SystemColours system_colours = &GetSysColor;  // tests swap in colours they can tell apart
    bool quit_when_closed = false;                // closing the window ends the message loop
  };

  // Creates the window hidden, with its controls, and runs the load handler.
  explicit MuligheterWindow(HINSTANCE instance, Options options);
  explicit MuligheterWindow(HINSTANCE instance) : MuligheterWindow(instance, Options{}) {}
  ~MuligheterWindow() override;
  MuligheterWindow(const MuligheterWindow&) = delete;
  MuligheterWindow& operator=(const MuligheterWindow&) = delete;

  // Shows the window maximised, with the focus in Text1(0).
  void Show();
  // The message loop's keyboard navigation: Tab and Shift+Tab among the cells and buttons.
  // Returns whether the message was handled, and must not be dispatched again.
  bool PreTranslate(MSG& message);

  HWND hwnd() const { return hwnd_; }
  HWND Text1(int i) const { return text1_.at(i); }
  HWND Mulighter(int i) const { return mulighter_.at(i); }
  HWND Fyll_inn_knappen() const { return fyll_inn_knappen_; }
  HWND Puss_ut_knappen() const { return puss_ut_knappen_; }
  const Scale& scale() const { return scale_; }

  const Muligheter& behaviour() const { return behaviour_; }
  Muligheter& behaviour() { return behaviour_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  LRESULT CellColours(HDC dc, HWND cell);
  LRESULT LabelColours(HDC dc, HWND label);
  void Paint(HDC dc);
  void MakeBrushes();
  void FreeBrushes();

  void BuildCellGrid();
  void BuildButtons();
  void BuildCandidatePanel();
  HWND MakeChild(const wchar_t* kind, const std::wstring& text, DWORD style, const RECT& at, int id,
                 HFONT font);

  // sudoku::Controls
  void SetCellText(int cell, std::string_view text) override;
  void SetCellColour(int cell, Colour colour) override;
  void SetCaption(int label, std::string_view caption) override;
  void SetBold(int label, bool bold) override;
  void SetLabelColour(int label, Colour colour) override;
  void CentreLabel(int label) override;
  void SetSwatchColour(int swatch, Colour colour) override;
  void SetCellDescription(int cell, std::string_view words) override;
  void SetLabelDescription(int label, std::string_view words) override;
  void ShowMessage(std::string_view title, std::string_view text) override;

  HINSTANCE instance_;
  Options options_;
  Scale scale_;
  HWND hwnd_ = nullptr;
  std::array<HWND, kCellCount> text1_{};
  std::array<HWND, kCellCount> mulighter_{};
  HWND fyll_inn_knappen_ = nullptr;
  HWND puss_ut_knappen_ = nullptr;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated

  HFONT cell_font_ = nullptr, label_font_ = nullptr, bold_label_font_ = nullptr,
        legend_font_ = nullptr, title_font_ = nullptr, button_font_ = nullptr;
  HBITMAP picture_ = nullptr;
  // Backgrounds by system colour role, made anew when the system's colours change.
  HBRUSH window_brush_ = nullptr, light_brush_ = nullptr, face_brush_ = nullptr;

  // Notifications from the cells count only once every control exists.
  bool built_ = false;
  Muligheter behaviour_;
};

}  // namespace sudoku::win32
