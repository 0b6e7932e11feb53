// The candidate label and its screen-reader view: a name saying where it stands, its caption as
// value.
#include "window/qt/candidate_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

#include "window/qt/qt_conversions.h"

namespace sudoku::qt {
namespace {

class CandidateLabelAccessible : public QAccessibleWidget {
 public:
  explicit CandidateLabelAccessible(QWidget* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);  // the accessible name the window gave the label
  }
};

QAccessibleInterface* CandidateLabelFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(CandidateLabel::staticMetaObject.className())) return nullptr;
  return new CandidateLabelAccessible(static_cast<CandidateLabel*>(object));
}

// The colours the candidate display switches between on every edit sit ready in roles a label
// does not otherwise draw with: switching roles is far cheaper than changing the palette.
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
  static const bool accessible = (QAccessible::installFactory(CandidateLabelFactory), true);
  (void)accessible;
  setObjectName(name);
  // Plain text: whatever a user types shows as typed and is never read as markup.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForegroundRole(QPalette::ButtonText);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  QPalette prepared = palette();
  for (const auto& [role, colour] : kPreparedColours) prepared.setColor(role, ToQColor(colour));
  setPalette(prepared);
}

void CandidateLabel::setCaption(std::string_view caption) {
  const QString text = FromUtf8(caption);
  setText(text);
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
  }
}

void CandidateLabel::setBold(bool bold) { setFont(bold ? bold_font_ : regular_font_); }

void CandidateLabel::setColour(Colour colour) {
  for (const auto& [role, prepared] : kPreparedColours)
    if (colour == prepared) {
      setForegroundRole(role);
      return;
    }
  QPalette coloured = palette();
  coloured.setColor(QPalette::ButtonText, ToQColor(colour));
  setPalette(coloured);
  setForegroundRole(QPalette::ButtonText);
}

void CandidateLabel::centre() {
  setAlignment(Qt::AlignHCenter | (alignment() & Qt::AlignVertical_Mask));
}

}  // namespace sudoku::qt
