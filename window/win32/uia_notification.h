// Speaks words through UI Automation's notification, where Windows has one.
#pragma once

#include <windows.h>

#include <string_view>

namespace sudoku::win32 {

// Raises `words` as a UI Automation notification from the control, queued after what a screen
// reader is saying. Returns false where Windows has no such notification (before Windows 10,
// version 1709, and under Wine), or it failed: the caller then announces its own way.
bool RaiseNotification(HWND control, std::wstring_view words);

// Whether this Windows has the notification at all.
bool HasNotifications();

}  // namespace sudoku::win32
