// The DOM calls of the web front-end, written in JavaScript beside the C++ that calls them.
#include "window/web/dom.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

// Texts cross between C++ and JavaScript as UTF-8 bytes with their length, so that a text may
// hold any character, NUL included. Into C++ they go through the browser's encoder, which makes
// an unpaired surrogate U+FFFD, as the desktop windows do; Emscripten's own conversion would
// join it to the character after it.

// clang-format off
EM_JS(void, sudoku_dom_init, (), {
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  // Written without backslashes, which do not survive the way here.
  const line_break = new RegExp("[" + String.fromCharCode(10, 13) + "]");
  Module.dom = {
    container: document.getElementById("Muligheter"),
    // The tab's store holds the board under this one name.
    boardKey: "sudokuhjelp-board",
    elements: [],
    text(bytes, length) {
      // The usual digit, caption or description is short ASCII: quicker by hand than by the
      // decoder, which is called for a view of its own.
      if (length <= 256) {
        let text = "";
        for (let i = 0; i < length; ++i) {
          const byte = HEAPU8[bytes + i];
          if (byte >= 0x80) return decoder.decode(HEAPU8.subarray(bytes, bytes + length));
          text += String.fromCharCode(byte);
        }
        return text;
      }
      return decoder.decode(HEAPU8.subarray(bytes, bytes + length));
    },
    // What a single-line box keeps of a text: what precedes the first line break.
    firstLine(text) {
      const end = text.search(line_break);
      return end < 0 ? text : text.slice(0, end);
    },
    // Shows `text` as an element's one text: a lone text node's characters are rewritten, at a
    // fraction of the cost of a new node.
    setText(element, text) {
      const node = element.firstChild;
      if (node !== null && node.nodeType === Node.TEXT_NODE && node.nextSibling === null)
        node.data = text;
      else
        element.textContent = text;
    },
    // `text` as UTF-8 in memory from _malloc, NUL-terminated; returns its address.
    toBytes(text) {
      const utf8 = encoder.encode(text);
      const bytes = _malloc(utf8.length + 1);
      HEAPU8.set(utf8, bytes);
      HEAPU8[bytes + utf8.length] = 0;
      return [bytes, utf8.length];
    },
    // Runs `use(bytes, length)` on `text` as UTF-8 in the module's memory. A short text, as a
    // typed digit, goes through one buffer kept for it, not through the allocator and back.
    scratch: 0,
    scratchBusy: false,
    withBytes(text, use) {
      const dom = Module.dom;
      if (text.length <= 64 && !dom.scratchBusy) {  // at most 192 bytes of UTF-8
        if (!dom.scratch) dom.scratch = _malloc(256);
        let written = 0;
        for (; written < text.length; ++written) {  // ASCII by hand, as text() reads it
          const unit = text.charCodeAt(written);
          if (unit >= 0x80) break;
          HEAPU8[dom.scratch + written] = unit;
        }
        if (written < text.length)
          written = encoder.encodeInto(text, HEAPU8.subarray(dom.scratch, dom.scratch + 256)).written;
        dom.scratchBusy = true;
        try {
          use(dom.scratch, written);
        } finally {
          dom.scratchBusy = false;
        }
        return;
      }
      const [bytes, length] = dom.toBytes(text);
      try {
        use(bytes, length);
      } finally {
        _free(bytes);
      }
    },
  };
  const dialog = document.getElementById("Melding");
  // Escape closes a modal dialog by itself; Enter closes it wherever the focus is inside.
  dialog.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      dialog.close();
    }
  });
});

EM_JS(int, sudoku_dom_add, (const char* tag, const char* id, int id_length, const char* kind,
                            int left, int top, int width, int height), {
  const dom = Module.dom;
  const element = document.createElement(UTF8ToString(tag));
  element.id = dom.text(id, id_length);
  element.className = UTF8ToString(kind);
  // The style sheet places it from these, as laid out or in a compact layout.
  const style = element.style;
  style.setProperty("--x", left);
  style.setProperty("--y", top);
  style.setProperty("--w", width);
  style.setProperty("--h", height);
  dom.container.appendChild(element);
  return dom.elements.push(element) - 1;
});

EM_JS(int, sudoku_dom_add_child, (int parent, const char* tag, const char* id, int id_length,
                                  const char* kind), {
  const dom = Module.dom;
  const element = document.createElement(UTF8ToString(tag));
  element.id = dom.text(id, id_length);
  element.className = UTF8ToString(kind);
  dom.elements[parent].appendChild(element);
  return dom.elements.push(element) - 1;
});

EM_JS(void, sudoku_dom_set_text_content, (int element, const char* text, int length), {
  Module.dom.setText(Module.dom.elements[element], Module.dom.text(text, length));
});

EM_JS(void, sudoku_dom_set_text_content_and_name, (int element, const char* text, int length), {
  const target = Module.dom.elements[element];
  const value = Module.dom.text(text, length);
  Module.dom.setText(target, value);
  target.setAttribute("aria-label", value);
});

EM_JS(void, sudoku_dom_set_attribute, (int element, const char* name, const char* value,
                                       int length), {
  Module.dom.elements[element].setAttribute(UTF8ToString(name), Module.dom.text(value, length));
});

EM_JS(void, sudoku_dom_set_style, (int element, const char* property, const char* value,
                                   int length), {
  Module.dom.elements[element].style.setProperty(UTF8ToString(property),
                                                 Module.dom.text(value, length));
});

EM_JS(void, sudoku_dom_set_colour_style, (int element, const char* property, int red, int green,
                                          int blue), {
  Module.dom.elements[element].style.setProperty(UTF8ToString(property),
                                                 "rgb(" + red + "," + green + "," + blue + ")");
});

EM_JS(int, sudoku_dom_set_value, (int element, const char* text, int length), {
  const input = Module.dom.elements[element];
  const given = Module.dom.text(text, length);
  input.value = Module.dom.firstLine(given);
  return input.value === given ? 1 : 0;
});

// Returns the value as UTF-8 in memory the caller frees, its length through `length`.
EM_JS(char*, sudoku_dom_value, (int element, int* length), {
  const [bytes, size] = Module.dom.toBytes(Module.dom.elements[element].value);
  HEAP32[length >> 2] = size;
  return bytes;
});

EM_JS(void, sudoku_dom_add_kind_rule, (const char* kind, const char* declarations, int length), {
  const sheet = document.styleSheets[0];
  sheet.insertRule("#Muligheter > ." + UTF8ToString(kind) + " { " +
                       Module.dom.text(declarations, length) + " }",
                   sheet.cssRules.length);
});

EM_JS(void, sudoku_dom_add_rules, (const char* rules, int length), {
  const sheet = document.styleSheets[0];
  sheet.insertRule(Module.dom.text(rules, length), sheet.cssRules.length);
});

EM_JS(void, sudoku_dom_listen_for_input, (int element, int cell), {
  const dom = Module.dom;
  const input = dom.elements[element];
  // A browser would put spaces for the line breaks; the text is cut at the first instead, as
  // the user's edit, so that it can be undone.
  input.addEventListener("beforeinput", (event) => {
    if (event.data === null) return;
    const kept = dom.firstLine(event.data);
    if (kept === event.data) return;
    event.preventDefault();
    document.execCommand("insertText", false, kept);
  });
  // While an input method composes, the text is not yet the user's: the cell changes when it
  // is committed, as on the desktop. A browser that sends one more input event after the
  // commit reports the same text twice, which changes nothing.
  const report = () => {
    dom.withBytes(input.value, (bytes, length) => _sudoku_cell_input(cell, bytes, length));
  };
  input.addEventListener("input", (event) => {
    if (!event.isComposing) report();
  });
  input.addEventListener("compositionend", report);
});

// The arrows without a modifier, in the order of the behaviour's keys: up, down, left, right.
EM_JS(void, sudoku_dom_listen_for_grid_keys, (int element, int cell), {
  const input = Module.dom.elements[element];
  const arrows = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"];
  input.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.isComposing) return;
    let handled = 0;
    if (event.altKey) {
      // By the key's place, as marked on a Norwegian or an English keyboard: Alt with a letter
      // types another character on some systems, which then is no letter at all.
      const code = event.code;  // "KeyR" for the R key
      if (code.length === 4 && code.startsWith("Key") && !event.shiftKey)
        handled = _sudoku_cell_alt_letter(cell, code.charCodeAt(3));
    } else if (!event.shiftKey && arrows.includes(event.key)) {
      const start = input.selectionStart, end = input.selectionEnd;
      handled = _sudoku_cell_arrow(cell, arrows.indexOf(event.key), start, input.value.length,
                                   end - start);
    }
    // What the key would do by itself (type the letter, move the caret) is not done.
    if (handled) event.preventDefault();
  });
});

EM_JS(void, sudoku_dom_focus_and_select, (int element), {
  const input = Module.dom.elements[element];
  input.setSelectionRange(0, input.value.length);
  input.focus();
});

EM_JS(int, sudoku_dom_tells_caret_before_focus, (), {
  // "HeadlessChrome/" too; Firefox's, and Safari's on any system, say no "Chrome/".
  return navigator.userAgent.includes("Chrome/") ? 1 : 0;
});

// A group, named: Orca reads a group's name, but not its description, as the focus enters it.
EM_JS(void, sudoku_dom_name_window, (const char* text, int length), {
  const container = Module.dom.container;
  container.setAttribute("role", "group");
  container.setAttribute("aria-label", Module.dom.text(text, length));
});

EM_JS(void, sudoku_dom_clear_live_text, (int element), {
  Module.dom.elements[element].replaceChildren();
});

EM_JS(void, sudoku_dom_listen_for_click, (int element, int which), {
  Module.dom.elements[element].addEventListener("click", () => _sudoku_button_click(which));
});

EM_JS(void, sudoku_dom_wrap_tab_order, (int first, int last), {
  const dom = Module.dom;
  const first_element = dom.elements[first], last_element = dom.elements[last];
  dom.container.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) return;
    const from = event.shiftKey ? first_element : last_element;
    if (event.target !== from) return;
    event.preventDefault();
    const to = event.shiftKey ? last_element : first_element;
    to.focus();
    // Tab selects a text box's whole text; focus() alone leaves the caret where it was.
    if (to.select) to.select();
  });
});

// A screen reader lets a focus pass unsaid while it takes the page for loading, and with it the
// window's name, which tells its keys: once the page has loaded, the focus is given again where
// it still is.
EM_JS(void, sudoku_dom_focus, (int element), {
  const target = Module.dom.elements[element];
  target.focus();
  if (document.readyState === "complete") return;
  window.addEventListener("load", () => {
    if (document.activeElement !== target) return;
    target.blur();
    target.focus();
  }, {once: true});
});

EM_JS(void, sudoku_dom_replace_live_text, (int element, const char* text, int length), {
  const region = Module.dom.elements[element];
  const value = Module.dom.text(text, length);
  // Other words are spoken as the text changes, and rewriting its characters costs far less
  // than a new node; the same words again need a new node to be spoken again.
  const words = region.firstChild;
  if (words !== null && words.nextSibling === null && words.firstChild !== null &&
      words.textContent !== value) {
    Module.dom.setText(words, value);
    return;
  }
  // A paragraph: Firefox makes no accessible of a span, and Orca takes the same text put in again
  // without a new accessible for the same message told twice.
  const fresh = document.createElement("p");
  fresh.textContent = value;
  region.replaceChildren(fresh);
});

EM_JS(void, sudoku_dom_show_dialog, (const char* title, int title_length, const char* text,
                                     int text_length), {
  const dialog = document.getElementById("Melding");
  document.getElementById("Melding_tittel").textContent = Module.dom.text(title, title_length);
  document.getElementById("Melding_tekst").textContent = Module.dom.text(text, text_length);
  if (dialog.open) return;
  // The dialog opens with the focus on itself (index.html tells why); OK takes it once a screen
  // reader has had time to read the dialog, unless the user has moved it meanwhile.
  dialog.showModal();
  setTimeout(() => {
    if (dialog.open && document.activeElement === dialog)
      document.getElementById("Melding_OK").focus();
  }, 300);
});

// The bubble, a popover where the browser has them: Safari and every browser on an iPhone before
// iOS 17, and Firefox before 125, have none, and there it shows and hides itself (hidden), above
// the rest by its style.
EM_JS(void, sudoku_dom_make_bubble, (int element), {
  const bubble = Module.dom.elements[element];
  const popover = typeof bubble.showPopover === "function" &&
                  typeof bubble.hidePopover === "function";
  if (popover)
    bubble.popover = "manual";
  else
    bubble.hidden = true;
  let open = false;
  Module.dom.bubble = {
    origin: [0, 0],
    show() {
      if (open) return;
      open = true;
      if (popover)
        bubble.showPopover();
      else
        bubble.hidden = false;
    },
    hide() {
      if (!open) return;
      open = false;
      if (popover)
        bubble.hidePopover();
      else
        bubble.hidden = true;
    },
  };
});

// Each line a block of its own, a space between them, so that the text reads as the words do.
EM_JS(void, sudoku_dom_show_bubble, (int element, const int* texts, const int* lengths,
                                     int count, double widest, double* size), {
  const dom = Module.dom;
  const bubble = dom.elements[element];
  const children = [];
  for (let i = 0; i < count; ++i) {
    if (i > 0) children.push(" ");
    const line = document.createElement("span");
    line.style.display = "block";
    // For the eye: a screen reader hears the same words from the live region, once.
    line.setAttribute("aria-hidden", "true");
    line.textContent = dom.text(HEAP32[(texts >> 2) + i], HEAP32[(lengths >> 2) + i]);
    children.push(line);
  }
  // Where the pad serves, keys that ask further follow the words.
  const keys = dom.bubble.keys;
  if (keys && keys.shown()) children.push(" ", keys.element);
  bubble.replaceChildren(...children);
  // Measured in the corner where its place is counted from, which a popover has at the page's
  // corner and an element in the window's container.
  const style = bubble.style;
  style.setProperty("--bubble-widest", widest + "px");
  style.setProperty("--bubble-left", "0px");
  style.setProperty("--bubble-top", "0px");
  dom.bubble.show();
  const box = bubble.getBoundingClientRect();
  dom.bubble.origin = [box.left, box.top];
  HEAPF64[size >> 3] = box.width;
  HEAPF64[(size >> 3) + 1] = box.height;
});

EM_JS(void, sudoku_dom_place_bubble, (int element, double left, double top), {
  const dom = Module.dom;
  const style = dom.elements[element].style;
  style.setProperty("--bubble-left", (left - dom.bubble.origin[0]) + "px");
  style.setProperty("--bubble-top", (top - dom.bubble.origin[1]) + "px");
});

EM_JS(void, sudoku_dom_hide_bubble, (int element), { Module.dom.bubble.hide(); });

EM_JS(void, sudoku_dom_set_class, (int element, const char* name, int on), {
  Module.dom.elements[element].classList.toggle(UTF8ToString(name), on !== 0);
});

EM_JS(void, sudoku_dom_measure_viewport, (int grid, double* view), {
  const box = Module.dom.elements[grid].getBoundingClientRect();
  const root = document.documentElement;
  HEAPF64.set([root.clientWidth, root.clientHeight, box.left, box.top, box.width, box.height],
              view >> 3);
});

// Heard on the way down, ahead of the element that the key, click or focus goes to, which then
// does its own job unless the answer ends it. The key that opens a question has passed by then.
// The numbers are PageEvent's.
EM_JS(void, sudoku_dom_listen_for_question_events, (), {
  const modifiers = ["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock",
                     "ScrollLock", "Fn", "FnLock", "Hyper", "Super", "Symbol", "SymbolLock"];
  window.addEventListener("keydown", (event) => {
    const kind = event.key === "Escape" ? 0 : modifiers.includes(event.key) ? 2 : 1;
    if (_sudoku_question_event(kind)) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
  }, true);
  // A tap on a key of the bubble is a key of the question, which the key tells itself.
  window.addEventListener("pointerdown", (event) => {
    if (!(event.target instanceof Element && event.target.closest(".BubbleKeys")))
      _sudoku_question_event(3);
  }, true);
  window.addEventListener("focusout", () => _sudoku_question_event(4), true);
  window.addEventListener("resize", () => _sudoku_page_resize());
});

// A CSS colour as the page resolves it now, under its colour scheme and any forced colours,
// packed as the program stores colours. A canvas reads any form the browser gives back.
EM_JS(int, sudoku_dom_system_colour, (const char* css), {
  const dom = Module.dom;
  if (!dom.colourProbe) {
    dom.colourProbe = document.createElement("div");
    dom.colourProbe.hidden = true;
    dom.colourProbe.style.forcedColorAdjust = "none";
    document.body.append(dom.colourProbe);
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 1;
    dom.colourCanvas = canvas.getContext("2d", {willReadFrequently: true});
  }
  dom.colourProbe.style.color = UTF8ToString(css);
  const context = dom.colourCanvas;
  context.clearRect(0, 0, 1, 1);
  context.fillStyle = getComputedStyle(dom.colourProbe).color;
  context.fillRect(0, 0, 1, 1);
  const [red, green, blue] = context.getImageData(0, 0, 1, 1).data;
  return red | green << 8 | blue << 16;
});

// The reader's own text spacing, however it is set (a user style sheet, an extension's style,
// a bookmarklet's inline styles), shows in a probe's computed style, and its size changes with
// it: the window carries `name` as a class while it applies.
EM_JS(void, sudoku_dom_follow_text_spacing, (const char* name), {
  const container = Module.dom.container;
  const marker = UTF8ToString(name);
  const probe = document.createElement("div");
  probe.textContent = "1 2";
  probe.setAttribute("aria-hidden", "true");
  probe.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                        "clip-path: inset(50%); pointer-events: none";
  document.body.append(probe);
  const spaced = () => {
    const style = getComputedStyle(probe);
    const height = parseFloat(style.lineHeight);  // NaN for "normal"
    return parseFloat(style.letterSpacing) > 0 || parseFloat(style.wordSpacing) > 0 ||
           height > 1.3 * parseFloat(style.fontSize);
  };
  new ResizeObserver(() => container.classList.toggle(marker, spaced())).observe(probe);
});

EM_JS(int, sudoku_dom_forced_colours, (), {
  return matchMedia("(forced-colors: active)").matches ? 1 : 0;
});

EM_JS(int, sudoku_dom_prefers_dark, (), {
  return matchMedia("(prefers-color-scheme: dark)").matches ? 1 : 0;
});

EM_JS(void, sudoku_dom_listen_for_colour_scheme, (), {
  for (const query of ["(prefers-color-scheme: dark)", "(forced-colors: active)"])
    matchMedia(query).addEventListener("change", () => _sudoku_colour_scheme_change());
});

EM_JS(void, sudoku_dom_set_custom_colour, (const char* name, int red, int green, int blue), {
  const style = Module.dom.container.style;
  if (red < 0)
    style.removeProperty(UTF8ToString(name));
  else
    style.setProperty(UTF8ToString(name), "rgb(" + red + "," + green + "," + blue + ")");
});

// A value in the tab's store is read as outside input.
EM_JS(char*, sudoku_dom_kept_in_tab, (int* length), {
  let kept = null;
  try {
    kept = sessionStorage.getItem(Module.dom.boardKey);
  } catch (error) {  // storage turned off: nothing was kept
    return 0;
  }
  if (kept === null) return 0;
  const [bytes, size] = Module.dom.toBytes(kept);
  HEAP32[length >> 2] = size;
  return bytes;
});

EM_JS(void, sudoku_dom_keep_in_tab, (const char* text, int length), {
  const dom = Module.dom;
  const value = dom.text(text, length);
  try {
    sessionStorage.setItem(dom.boardKey, value);
  } catch (error) {
    // Full, or turned off: the older copy goes too, and the page goes on.
    try {
      sessionStorage.removeItem(dom.boardKey);
    } catch (ignored) {
    }
  }
});

EM_JS(void, sudoku_dom_listen_for_put_away, (), {
  const dom = Module.dom;
  dom.keepNow = () => {
    clearTimeout(dom.keepTimer);
    dom.keepTimer = 0;
    _sudoku_keep_board();
  };
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") dom.keepNow();
  });
  // Not "unload", which would keep the page out of the back/forward cache.
  window.addEventListener("pagehide", dom.keepNow);
});

// A keystroke only notes its time; the one timer looks at it when it runs out. Steady typing
// never pauses: the first change not yet kept waits `longest_ms` at most.
EM_JS(void, sudoku_dom_keep_when_quiet, (int quiet_ms, int longest_ms), {
  const dom = Module.dom;
  const now = performance.now();
  dom.lastChange = now;
  if (dom.keepTimer) return;
  const due = now + longest_ms;
  const check = () => {
    const wait = Math.min(dom.lastChange + quiet_ms, due) - performance.now();
    if (wait > 0)
      dom.keepTimer = setTimeout(check, wait);
    else
      dom.keepNow();
  };
  dom.keepTimer = setTimeout(check, Math.min(quiet_ms, longest_ms));
});

EM_JS(int, sudoku_dom_focused_element, (), {
  return Module.dom.elements.indexOf(document.activeElement);
});
// clang-format on

namespace sudoku::web {

namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void StartPage() { sudoku_dom_init(); }

Colour SystemColour(const char* css) {
  return Colour{static_cast<std::uint32_t>(sudoku_dom_system_colour(css))};
}
bool ForcedColours() { return sudoku_dom_forced_colours() != 0; }
bool PrefersDarkScheme() { return sudoku_dom_prefers_dark() != 0; }
void ListenForColourScheme() { sudoku_dom_listen_for_colour_scheme(); }
void FollowTextSpacing(const char* class_name) { sudoku_dom_follow_text_spacing(class_name); }
void SetCustomColour(const char* name, std::optional<Colour> colour) {
  if (colour)
    sudoku_dom_set_custom_colour(name, colour->Red(), colour->Green(), colour->Blue());
  else
    sudoku_dom_set_custom_colour(name, -1, 0, 0);
}

Element AddElement(const char* tag, std::string_view id, const char* kind, const layout::Rect& at) {
  using layout::Px;
  return sudoku_dom_add(tag, id.data(), Length(id), kind, Px(at.left), Px(at.top), Px(at.width),
                        Px(at.height));
}

Element AddChild(Element parent, const char* tag, std::string_view id, const char* kind) {
  return sudoku_dom_add_child(parent, tag, id.data(), Length(id), kind);
}

void SetTextContent(Element element, std::string_view text) {
  sudoku_dom_set_text_content(element, text.data(), Length(text));
}

void SetTextContentAndName(Element element, std::string_view text) {
  sudoku_dom_set_text_content_and_name(element, text.data(), Length(text));
}

void SetAttribute(Element element, const char* name, std::string_view value) {
  sudoku_dom_set_attribute(element, name, value.data(), Length(value));
}

void SetStyle(Element element, const char* property, std::string_view value) {
  sudoku_dom_set_style(element, property, value.data(), Length(value));
}

void SetColourStyle(Element element, const char* property, Colour colour) {
  sudoku_dom_set_colour_style(element, property, colour.Red(), colour.Green(), colour.Blue());
}

bool SetValue(Element element, std::string_view text) {
  return sudoku_dom_set_value(element, text.data(), Length(text)) != 0;
}

std::string Value(Element element) {
  int length = 0;
  char* bytes = sudoku_dom_value(element, &length);
  std::string value(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return value;
}

void AddKindRule(const char* kind, std::string_view declarations) {
  sudoku_dom_add_kind_rule(kind, declarations.data(), Length(declarations));
}

void AddRules(std::string_view rules) { sudoku_dom_add_rules(rules.data(), Length(rules)); }

void ListenForInput(Element input, int cell) { sudoku_dom_listen_for_input(input, cell); }
void ListenForClick(Element button, int which) { sudoku_dom_listen_for_click(button, which); }
void ListenForGridKeys(Element input, int cell) { sudoku_dom_listen_for_grid_keys(input, cell); }
void FocusAndSelect(Element input) { sudoku_dom_focus_and_select(input); }
bool TellsCaretBeforeFocus() { return sudoku_dom_tells_caret_before_focus() != 0; }
void ClearLiveText(Element region) { sudoku_dom_clear_live_text(region); }
void NameWindow(std::string_view text) { sudoku_dom_name_window(text.data(), Length(text)); }
void WrapTabOrder(Element first, Element last) { sudoku_dom_wrap_tab_order(first, last); }
void Focus(Element element) { sudoku_dom_focus(element); }

void ReplaceLiveText(Element region, std::string_view text) {
  sudoku_dom_replace_live_text(region, text.data(), Length(text));
}

std::optional<std::string> KeptInTab() {
  int length = 0;
  char* bytes = sudoku_dom_kept_in_tab(&length);
  if (!bytes) return std::nullopt;
  std::string kept(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return kept;
}

void KeepInTab(std::string_view text) { sudoku_dom_keep_in_tab(text.data(), Length(text)); }
void ListenForPutAway() { sudoku_dom_listen_for_put_away(); }
void KeepWhenQuiet(int quiet_ms, int longest_ms) {
  sudoku_dom_keep_when_quiet(quiet_ms, longest_ms);
}
Element FocusedElement() { return sudoku_dom_focused_element(); }

void ShowDialog(std::string_view title, std::string_view text) {
  sudoku_dom_show_dialog(title.data(), Length(title), text.data(), Length(text));
}

void MakeBubble(Element bubble) { sudoku_dom_make_bubble(bubble); }

CssSize ShowBubble(Element bubble, const std::vector<std::string>& lines, double widest) {
  std::vector<int> texts, lengths;
  for (const std::string& line : lines) {
    texts.push_back(static_cast<int>(reinterpret_cast<std::uintptr_t>(line.data())));
    lengths.push_back(Length(line));
  }
  double size[2] = {};
  sudoku_dom_show_bubble(bubble, texts.data(), lengths.data(), static_cast<int>(lines.size()),
                         widest, size);
  return {size[0], size[1]};
}

void PlaceBubble(Element bubble, double left, double top) {
  sudoku_dom_place_bubble(bubble, left, top);
}
void HideBubble(Element bubble) { sudoku_dom_hide_bubble(bubble); }
void SetClass(Element element, const char* name, bool on) {
  sudoku_dom_set_class(element, name, on ? 1 : 0);
}

Viewport MeasureViewport(Element grid) {
  double view[6] = {};
  sudoku_dom_measure_viewport(grid, view);
  return {view[0], view[1], view[2], view[3], view[4], view[5]};
}

void ListenForQuestionEvents() { sudoku_dom_listen_for_question_events(); }

}  // namespace sudoku::web
