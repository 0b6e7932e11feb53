// A control's screen-reader view on Windows: the system's own view of it (role, state, value,
// place), with the name and the description the window gives it.
#pragma once

#include <windows.h>

#include <string>

namespace sudoku::win32 {

// What a screen reader says of a control: its name, and the words beside it. Asked on every
// request, so a screen reader always hears what the window shows now; empty means nothing.
class AccessibleWords {
 public:
  virtual std::wstring AccessibleName(HWND control) const = 0;
  virtual std::wstring AccessibleDescription(HWND control) const = 0;

 protected:
  ~AccessibleWords() = default;
};

// Makes the control answer a screen reader (WM_GETOBJECT) with the system's view of it, named and
// described by `words`, which must outlive the control.
void SpeakWith(HWND control, const AccessibleWords& words);

// Tell screen readers that the control's name or description has changed. Setting a control's
// text announces a new name of its window, not of the control's accessible object that names it.
void AnnounceNameChange(HWND control);
void AnnounceDescriptionChange(HWND control);
// Tell screen readers that a live region's words changed, so they speak them where the focus is.
void AnnounceLiveRegionChange(HWND control);

// Answering a screen reader hands it a COM object: the window's thread must be in an apartment
// for as long as the window lives.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool entered_ = false;
};

}  // namespace sudoku::win32
