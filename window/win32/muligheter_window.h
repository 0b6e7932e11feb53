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
#include "window/win32/accessible_control.h"
#include "window/win32/gdi.h"
#include "window/win32/grid_keys_hook.h"
#include "window/win32/painter.h"
#include "window/win32/question_bubble.h"
#include "window/win32/win32_layout.h"

namespace sudoku::win32 {

class MuligheterWindow final : private Controls, private AccessibleWords, private GridKeysListener {
 public:
  struct Options {
    SystemColours system_colours = &GetSysColor;  // tests swap in colours they can tell apart
    bool quit_when_closed = false;                // closing the window ends the message loop
    // The resolution of the screen the window opened on. Tests put it on a screen of another
    // scale than the system's, which Wine has not: it gives every screen the system's.
    Scale (*scale_of_window)(HWND window, const Scale& otherwise) = &Scale::OfWindow;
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
  HWND why_bubble() const { return bubble_.hwnd(); }  // the open question's bubble, or nullptr
  const Scale& scale() const { return scale_; }

  const Muligheter& behaviour() const { return behaviour_; }
  Muligheter& behaviour() { return behaviour_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  // The client area and the scale now, as the behaviour places its question in.
  void TellRoom();
  void PaintSurface(HDC dc);
  LRESULT ControlColours(UINT message, HDC dc, HWND control);

  void BuildCellGrid();
  void BuildButtons();
  void BuildCandidatePanel();
  void BuildAnnouncer();
  // Lays the window out at another resolution: the controls' places and fonts, and the surface.
  void Rescale(const Scale& scale);
  HWND MakeChild(const wchar_t* kind, const std::wstring& text, DWORD style, const RECT& at, int id,
                 const Font& font);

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
  void Announce(std::string_view words) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void ShowQuestion(const Question& question) override;
  void CloseQuestion(const Question& was) override;

  // sudoku::win32::AccessibleWords: the cells' and labels' names and descriptions
  std::wstring AccessibleName(HWND control) const override;
  std::wstring AccessibleDescription(HWND control) const override;

  // sudoku::win32::GridKeysListener: the arrows and the unit keys in the cells
  bool OnGridKey(HWND edit, GridKey key, const CellCaret& caret) override;

  ComApartment com_apartment_;  // outlives the window: it is destroyed last
  HINSTANCE instance_;
  Options options_;
  Scale scale_;
  HWND hwnd_ = nullptr;
  std::array<HWND, kCellCount> text1_{};
  std::array<HWND, kCellCount> mulighter_{};
  HWND fyll_inn_knappen_ = nullptr;
  HWND puss_ut_knappen_ = nullptr;
  HWND kunngjoring_ = nullptr;  // the announcements: no size, named by the last of them
  std::wstring announcement_;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last deactivated

  // The controls' fonts outlive the controls: the destructor destroys the window first.
  Font cell_font_, label_font_, bold_label_font_, button_font_;
  Painter painter_;
  QuestionBubble bubble_;

  // Notifications from the cells count only once every control exists.
  bool built_ = false;
  Muligheter behaviour_;
};

}  // namespace sudoku::win32
