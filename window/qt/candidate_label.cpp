// The candidate label: its caption, bold face, colour and alignment as the behaviour tells it,
// painted from prints of the looks it has shown before.
#include "window/qt/candidate_label.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cassert>
#include <iterator>
#include <memory>
#include <utility>

#include "window/qt/qt_conversions.h"

namespace sudoku::qt {
namespace {

// The only colours the behaviour gives a candidate label, which it switches between on every
// edit, sit ready in roles a label does not otherwise draw with: switching roles is far cheaper
// than changing the palette.
constexpr std::pair<QPalette::ColorRole, Colour> kPreparedColours[] = {
    {QPalette::BrightText, kSingleCandidateGreen},
    {QPalette::ToolTipText, kBlack},
};

// Captions up to this long are printed once and kept: every candidate string, and what a user
// types into a cell more than once. Longer ones are laid out and drawn anew on each paint.
constexpr qsizetype kPrintedCaptionLength = 8;
// More looks than a board shows in a long session; a print of a label is 3 KB.
constexpr int kKeptPrints = 128;

// Everything that decides a label's pixels. All labels share one font, so the face is told by
// bold alone.
struct Look {
  QString caption;
  bool bold;
  QRgb ink;
  QRgb paper;
  int alignment;
  QSize size;
  qreal pixel_ratio;

  friend bool operator==(const Look&, const Look&) = default;
};

size_t qHash(const Look& look, size_t seed = 0) {
  return qHashMulti(seed, look.caption, look.bold, look.ink, look.paper, look.alignment,
                    look.size.width(), look.size.height(), look.pixel_ratio);
}

// Laying out and shaping a caption costs more than all else of a label's paint, and a keystroke
// repaints the labels of the cell and its twelve peers. Their captions come from a few dozen
// candidate strings, so each look is printed once and its print copied from then on: the print
// holds the very pixels the caption draws.
QCache<Look, QImage>& Prints() {
  static QCache<Look, QImage> prints(kKeptPrints);
  return prints;
}

}  // namespace

CandidateLabel::CandidateLabel(const QString& name, std::string_view caption, const QFont& font,
                               QWidget* parent)
    : QLabel(FromUtf8(caption), parent), regular_font_(font), bold_font_(font) {
  // Both faces made once: a label switches between them on many edits.
  bold_font_.setBold(true);
  setFont(regular_font_);
  setObjectName(name);
  // Plain text: whatever a user types shows as typed and is never read as markup.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForegroundRole(QPalette::ButtonText);
  setBackgroundRole(QPalette::Button);
  // The window draws the label, background and all, with the other labels in one paint: Qt
  // neither paints it nor fills its background, and leaves the window's paint under it.
  setUpdatesEnabled(false);
}

void CandidateLabel::setDrawnColours(const DrawnColours& drawn) {
  QPalette prepared;
  for (const auto& [role, colour] : kPreparedColours)
    prepared.setColor(role, ToQColor(drawn.Of(colour)));
  setPalette(prepared);
  Repaint();
}

void CandidateLabel::setCaption(std::string_view caption) {
  // A label with no accessible name of its own is read by its text, exactly, and raises the
  // name-changed event a screen reader follows when the text changes: so it never gets one.
  setText(FromUtf8(caption));
  Repaint();
}

void CandidateLabel::setBold(bool bold) {
  bold_ = bold;
  setFont(bold ? bold_font_ : regular_font_);
  Repaint();
}

void CandidateLabel::setColour(Colour colour) {
  const auto prepared = std::find_if(std::begin(kPreparedColours), std::end(kPreparedColours),
                                     [&](const auto& row) { return row.second == colour; });
  assert(prepared != std::end(kPreparedColours) && "a candidate label is green or black");
  setForegroundRole(prepared->first);
  Repaint();
}

void CandidateLabel::centre() {
  setAlignment(Qt::AlignHCenter | (alignment() & Qt::AlignVertical_Mask));
  Repaint();
}

void CandidateLabel::Repaint() {
  if (QWidget* surface = parentWidget())
    surface->update(repaint_area_.isValid() ? repaint_area_ : geometry());
}

void CandidateLabel::DrawCaption(QPainter& painter, const QRect& at) const {
  painter.fillRect(at, palette().brush(backgroundRole()));
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  // As QLabel draws plain text on a label without a frame.
  const int flags =
      static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  painter.setFont(font());
  style()->drawItemText(&painter, at, flags, palette(), isEnabled(), text(), foregroundRole());
}

void CandidateLabel::PaintOnParent(QPainter& painter) const {
  const QBrush& paper = palette().brush(backgroundRole());
  if (text().size() > kPrintedCaptionLength || paper.style() != Qt::SolidPattern ||
      !paper.isOpaque()) {
    painter.save();
    painter.setClipRect(geometry(), Qt::IntersectClip);
    DrawCaption(painter, geometry());
    painter.restore();
    return;
  }
  const qreal ratio = devicePixelRatioF();
  Look look{text(),
            bold_,
            palette().color(foregroundRole()).rgb(),
            paper.color().rgb(),
            static_cast<int>(alignment()) | (isEnabled() ? 0 : 1 << 30),
            size(),
            ratio};
  const QImage* print = Prints().object(look);
  if (print == nullptr) {
    auto image = std::make_unique<QImage>(size() * ratio, QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    QPainter printer(image.get());
    DrawCaption(printer, rect());
    printer.end();
    print = image.get();
    Prints().insert(std::move(look), image.release());
  }
  painter.drawImage(pos(), *print);
}

}  // namespace sudoku::qt
