// The system's view of a control as a screen reader gets it (WM_GETOBJECT), wrapped so that its
// name and description are the window's words; everything else is the system's.
#include "window/win32/accessible_control.h"

#include <ole2.h>
#include <oleacc.h>

#include "window/win32/per_control.h"

namespace sudoku::win32 {
namespace {

// Each control's subclassing: the window procedure it had, and its words.
struct Speaking {
  // The procedure that SetWindowLongPtrW handed back in SpeakWith; SpeakingProcedure passes every
  // message on to it and puts it back at WM_NCDESTROY.
  WNDPROC original;
  // Not owned: SpeakWith requires the caller to keep these words alive longer than the control.
  const AccessibleWords* words;
};
// Made with new and never deleted, so no destructor of the map runs at program exit.
PerControl<const Speaking*>& speakings = *new PerControl<const Speaking*>;

// Null when the window handle no longer names a window, or when the control was never given words;
// callers then fall back to the system's view.
const AccessibleWords* WordsOf(HWND control) {
  if (!IsWindow(control)) return nullptr;
  const Speaking* speaking = speakings.Get(control);
  return speaking ? speaking->words : nullptr;
}

// Only a VT_I4 id equal to CHILDID_SELF asks about the control itself; a question about any child
// element goes to the system's view.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A screen reader's convention: no text is S_FALSE and no string.
HRESULT Give(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // *out is nulled before this, so both S_FALSE and a failed allocation leave no string behind.
  if (text.empty()) return S_FALSE;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // SysAllocStringLen gives null when it cannot allocate, which is reported as E_OUTOFMEMORY.
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Asked for the control itself, it answers with the window's words; asked anything else, it
// passes the question to the system's view. The words are looked up through the control on every
// request: once the control is gone, it has none, and the system's view answers as it does for a
// window that no longer exists.
class WordedAccessible final : public IAccessible {
 public:
  // Takes over the single reference to `standard` that the caller obtained; the destructor
  // releases it.
  WordedAccessible(HWND control, IAccessible* standard) : control_(control), standard_(standard) {}
  WordedAccessible(const WordedAccessible&) = delete;
  WordedAccessible& operator=(const WordedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // The wrapper answers these three interfaces itself, so a reader that queries for them keeps
    // reaching the overridden name and description.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // Any other interface comes from the system's object directly, not through the wrapper.
    return standard_->QueryInterface(iid, out);  // IOleWindow, IEnumVARIANT: the system's
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // When the last reference goes, the object deletes itself, and the private destructor then
    // releases the system's object.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IAccessible: the two answers of the window's own
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The words are looked up on every call, so a name that changed since the last call is given
    // as it is now. An empty name answers S_FALSE; it does not fall back to the system's name.
    const AccessibleWords* words = IsSelf(child) ? WordsOf(control_) : nullptr;
    return words ? Give(words->AccessibleName(control_), name)
                 : standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const AccessibleWords* words = IsSelf(child) ? WordsOf(control_) : nullptr;
    return words ? Give(words->AccessibleDescription(control_), description)
                 : standard_->get_accDescription(child, description);
  }

  // IDispatch and the rest of IAccessible: the system's
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // Every method from here on forwards its arguments and result unchanged, so role, state,
    // value, location, navigation and hit testing are the system's own.
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong_argument) override {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, wrong_argument);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so only Release can destroy the object; it gives back the one reference to the
  // system's object.
  ~WordedAccessible() { standard_->Release(); }

  // Starts at 1: the reference held by SpeakingProcedure right after `new`.
  LONG references_ = 1;
  HWND control_;
  IAccessible* standard_;  // owned: one reference
};

LRESULT CALLBACK SpeakingProcedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  // The entry and its original procedure are read first. At WM_NCDESTROY the entry is deleted
  // below, and the copied procedure still serves the final CallWindowProcW.
  const Speaking* speaking = speakings.Get(control);
  const WNDPROC original = speaking->original;
  // The object id arrives sign-extended on 64-bit Windows: compare it as a DWORD.
  if (message == WM_GETOBJECT && static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT)) {
    IAccessible* standard = nullptr;
    // Each WM_GETOBJECT builds a fresh system object and a fresh wrapper around it.
    if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard)))) {
      auto* worded = new WordedAccessible(control, standard);
      // LresultFromObject takes a reference of its own for the reader; on failure it returns a
      // negative error code.
      const LRESULT reference = LresultFromObject(__uuidof(IAccessible), wparam, worded);
      // Once the creator's reference is dropped, the wrapper lives only through the reader's
      // reference. If LresultFromObject failed, this release deletes the wrapper and, with it, the
      // system object.
      worded->Release();  // the reference holds its own
      // A failed creation or marshalling falls through to the original procedure, which answers as
      // it would without the wrapper.
      if (reference > 0) return reference;
    }
  } else if (message == WM_NCDESTROY) {
    // The original procedure goes back and the entry is removed before it is freed, so WordsOf
    // finds nothing for this handle afterwards.
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    speakings.Remove(control);
    delete speaking;
  }
  // Every message reaches the original procedure, including WM_NCDESTROY and any WM_GETOBJECT not
  // answered above.
  return CallWindowProcW(original, control, message, wparam, lparam);
}

}  // namespace

void SpeakWith(HWND control, const AccessibleWords& words) {
  // The entry is stored before the procedure is swapped, so SpeakingProcedure finds it from the
  // first message it receives.
  auto* speaking = new Speaking{nullptr, &words};
  speakings.Put(control, speaking);
  speaking->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpeakingProcedure)));
}

void AnnounceNameChange(HWND control) {
  // OBJID_CLIENT with CHILDID_SELF names the same object that WM_GETOBJECT answers, so readers ask
  // get_accName again.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void AnnounceDescriptionChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void AnnounceLiveRegionChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

// entered_ is true only when CoInitializeEx succeeded, which includes S_FALSE for a thread already
// in such an apartment. A thread already in a multithreaded apartment fails here and is left as it
// is.
ComApartment::ComApartment()
    : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  // Balances only this object's own successful CoInitializeEx.
  if (entered_) CoUninitialize();
}

}  // namespace sudoku::win32
