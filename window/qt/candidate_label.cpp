// The candidate label: its caption, bold face, colour and alignment as the behaviour tells it.
#include "window/qt/candidate_label.h"

#include <algorithm>
#include <cassert>
#include <iterator>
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
  setAutoFillBackground(true);
}

void CandidateLabel::setDrawnColours(const DrawnColours& drawn) {
  QPalette prepared;
  for (const auto& [role, colour] : kPreparedColours)
    prepared.setColor(role, ToQColor(drawn.Of(colour)));
  setPalette(prepared);
}

void CandidateLabel::setCaption(std::string_view caption) {
  // A label with no accessible name of its own is read by its text, exactly, and raises the
  // name-changed event a screen reader follows when the text changes: so it never gets one.
  setText(FromUtf8(caption));
}

void CandidateLabel::setBold(bool bold) { setFont(bold ? bold_font_ : regular_font_); }

void CandidateLabel::setColour(Colour colour) {
  const auto prepared = std::find_if(std::begin(kPreparedColours), std::end(kPreparedColours),
                                     [&](const auto& row) { return row.second == colour; });
  assert(prepared != std::end(kPreparedColours) && "a candidate label is green or black");
  setForegroundRole(prepared->first);
}

void CandidateLabel::centre() {
  setAlignment(Qt::AlignHCenter | (alignment() & Qt::AlignVertical_Mask));
}

}  // namespace sudoku::qt
