// Looks up UI Automation's notification at run time, so that the program still starts on a
// Windows without it.
#include "window/win32/uia_notification.h"

#include <oleauto.h>
#include <unknwn.h>

namespace sudoku::win32 {
namespace {

struct RawProvider;  // IRawElementProviderSimple: only passed on, and released as an IUnknown

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, RawProvider**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(RawProvider*, int kind, int processing,
                                                BSTR display, BSTR activity);

// NotificationKind_Other, and NotificationProcessing_All: spoken in turn, interrupting nothing,
// as a polite live region is.
constexpr int kKindOther = 4;
constexpr int kProcessingAll = 2;

struct Automation {
  HostProviderFromHwnd host = nullptr;
  RaiseNotificationEvent raise = nullptr;
};

const Automation& LookUp() {
  static const Automation automation = [] {
    Automation found;
    // Stays loaded for the program's life, as the screen reader's side of it expects.
    if (HMODULE dll = LoadLibraryW(L"UIAutomationCore.dll")) {
      found.host = reinterpret_cast<HostProviderFromHwnd>(
          reinterpret_cast<void*>(GetProcAddress(dll, "UiaHostProviderFromHwnd")));
      found.raise = reinterpret_cast<RaiseNotificationEvent>(
          reinterpret_cast<void*>(GetProcAddress(dll, "UiaRaiseNotificationEvent")));
    }
    return found;
  }();
  return automation;
}

}  // namespace

bool HasNotifications() { return LookUp().host && LookUp().raise; }

bool RaiseNotification(HWND control, std::wstring_view words) {
  const Automation& automation = LookUp();
  if (!automation.host || !automation.raise) return false;
  RawProvider* provider = nullptr;
  if (FAILED(automation.host(control, &provider)) || !provider) return false;
  BSTR display = SysAllocStringLen(words.data(), static_cast<UINT>(words.size()));
  BSTR activity = SysAllocString(L"Sudokuhjelp");
  const HRESULT result = display && activity ? automation.raise(provider, kKindOther,
                                                                kProcessingAll, display, activity)
                                             : E_OUTOFMEMORY;
  SysFreeString(activity);
  SysFreeString(display);
  reinterpret_cast<IUnknown*>(provider)->Release();
  return SUCCEEDED(result);
}

}  // namespace sudoku::win32
