// What a subclassed control's window procedure keeps for it, found by the control's handle.
#pragma once

#include <windows.h>

#include <unordered_map>

namespace sudoku::win32 {

// A window procedure looks this up for every message its control gets. A window property would
// hold it as well, but under Wine each property lookup is a round trip to the Wine server, paid
// for every key, paint and text read; this table is the process's own. A lock, since a screen
// reader's questions may come on another thread. Each table is made once and never destroyed:
// a control may get its last messages while the program ends.
template <class Kept>
class PerControl {
 public:
  void Put(HWND control, Kept kept) {
    AcquireSRWLockExclusive(&lock_);
    kept_[control] = kept;
    ReleaseSRWLockExclusive(&lock_);
  }
  // What was put for the control, or Kept{} if nothing is.
  Kept Get(HWND control) const {
    AcquireSRWLockShared(&lock_);
    const auto found = kept_.find(control);
    const Kept kept = found == kept_.end() ? Kept{} : found->second;
    ReleaseSRWLockShared(&lock_);
    return kept;
  }
  void Remove(HWND control) {
    AcquireSRWLockExclusive(&lock_);
    kept_.erase(control);
    ReleaseSRWLockExclusive(&lock_);
  }

 private:
  mutable SRWLOCK lock_ = SRWLOCK_INIT;
  std::unordered_map<HWND, Kept> kept_;
};

}  // namespace sudoku::win32
