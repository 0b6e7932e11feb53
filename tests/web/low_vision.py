"""What a reader with low vision meets on the page, read the same in every browser engine: the
parts past the page's edge, and the texts clipped or overlapping with the reader's own text
spacing (WCAG 1.4.12's, through the CSSOM on every element). Each check takes a session that runs
scripts as WebDriver does and clicks an element by its id (page.Page, engines.Session)."""

# Every part of the window that shows (the digit pad's keys too): its box in the page, and what
# the page is wide beside a classic scroll bar.
READ_PARTS = """
const root = document.documentElement;
const parts = [...document.getElementById('Muligheter').children,
               ...document.querySelectorAll('.PadKey')];
const shown = [];
for (const element of parts) {
  const r = element.getBoundingClientRect();
  if (r.width === 0 || r.height === 0 || getComputedStyle(element).clipPath !== 'none') continue;
  shown.push({id: element.id, left: r.left + scrollX, right: r.right + scrollX,
              width: r.width, height: r.height,
              target: element.matches('input, button')});
}
return {page_width: root.clientWidth, scroll_width: root.scrollWidth, parts: shown};
"""

# WCAG 1.4.12's spacing on every element, and its paragraph spacing after every paragraph,
# through the CSSOM (the page's Content-Security-Policy keeps out a style element), as the usual
# bookmarklet sets it; done once the page has drawn itself anew.
SPACE_TEXT = """
const done = arguments[arguments.length - 1];
for (const element of document.querySelectorAll('*')) {
  const style = element.style;
  style.setProperty('line-height', '1.5', 'important');
  style.setProperty('letter-spacing', '0.12em', 'important');
  style.setProperty('word-spacing', '0.16em', 'important');
  if (element.matches('p')) style.setProperty('margin-bottom', '2em', 'important');
}
requestAnimationFrame(() => requestAnimationFrame(done));
"""

# Every text shown: which element clips it (its text reaches past a side where the element clips
# what it holds), and the boxes of its lines, to tell texts that overlap.
READ_TEXTS = """
const within = arguments[0] ? document.getElementById(arguments[0]) : document.body;
const texts = [];
for (const element of within.querySelectorAll('*')) {
  const style = getComputedStyle(element);
  if (style.display === 'none' || style.visibility === 'hidden' || style.clipPath !== 'none')
    continue;
  if (element.closest('dialog') && !element.closest('dialog').open) continue;
  let boxes = [];
  if (element.matches('input')) {
    if (!element.value) continue;
    const r = element.getBoundingClientRect();
    boxes = [[r.left, r.top, r.right, r.bottom]];
  } else {
    for (const node of element.childNodes) {
      if (node.nodeType !== Node.TEXT_NODE || !node.data.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const r of range.getClientRects())
        if (r.width > 0) boxes.push([r.left, r.top, r.right, r.bottom]);
    }
    if (!boxes.length) continue;
  }
  const clips = (overflow) => overflow !== 'visible';
  const clipped = (clips(style.overflowX) && element.scrollWidth > element.clientWidth) ||
                  (clips(style.overflowY) && element.scrollHeight > element.clientHeight);
  texts.push({id: element.id || element.tagName, clipped: clipped, boxes: boxes});
}
// What is drawn over a text: the picture, the panel's lines, the swatches.
const covers = [...within.querySelectorAll('.Image, .Line, .Shape.Legend')].map((element) => {
  const r = element.getBoundingClientRect();
  return {id: element.id, boxes: [[r.left, r.top, r.right, r.bottom]]};
});
return {texts: texts, covers: covers, page_width: document.documentElement.clientWidth};
"""


def meet(first, second):
    """Whether two of the elements' lists of boxes cover each other somewhere."""
    return any(min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5
               for a in first["boxes"] for b in second["boxes"])


def overlapping(seen):
    """The pairs of texts, by their elements' ids, with lines that cover each other, and the
    texts that a line, a swatch or the picture is drawn over."""
    texts = seen["texts"]
    pairs = [(first["id"], second["id"]) for i, first in enumerate(texts)
             for second in texts[i + 1:] if meet(first, second)]
    return pairs + [(text["id"], cover["id"]) for text in texts for cover in seen["covers"]
                    if meet(text, cover)]


def past_the_page(seen):
    """The texts with a line past the page's left or right edge."""
    return [text["id"] for text in seen["texts"]
            if any(box[0] < 0 or box[2] > seen["page_width"] for box in text["boxes"])]


def past_the_edge(page):
    """The parts that reach past the page's left or right edge, how far the page scrolls
    sideways, and the targets under 24 x 24 pixels."""
    seen = page.execute_script(READ_PARTS)
    width = seen["page_width"]
    outside = [p["id"] for p in seen["parts"] if p["left"] < 0 or p["right"] > width]
    small = [p["id"] for p in seen["parts"]
             if p["target"] and (p["width"] < 24 or p["height"] < 24)]
    return outside, seen["scroll_width"] - width, small


def spaced_texts(page):
    """With the reader's spacing: the clipped texts (or past the page's edge) and the
    overlapping ones, in the window and then in its message box. Leaves the message open."""
    page.execute_async_script(SPACE_TEXT)
    window = page.execute_script(READ_TEXTS, "Muligheter")
    page.click("Fyll_inn_knappen")  # an empty board: the message box tells why not
    message = page.execute_script(READ_TEXTS, "Melding")
    clipped = [t["id"] for t in window["texts"] + message["texts"] if t["clipped"]]
    return (clipped + past_the_page(window) + past_the_page(message),
            overlapping(window) + overlapping(message))
