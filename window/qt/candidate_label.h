// A candidate label: shows one cell's candidates as the behaviour tells it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <string_view>

#include "window/colour.h"
#include "window/colour_scheme.h"

namespace sudoku::qt {

class CandidateLabel : public QLabel {
  Q_OBJECT

 public:
  CandidateLabel(const QString& name, std::string_view caption, const QFont& font, QWidget* parent);

  void setCaption(std::string_view caption);
  void setBold(bool bold);
  void setColour(Colour colour);
  // The colours the label's fixed green and black are drawn in, in the current scheme.
  void setDrawnColours(const DrawnColours& drawn);
  void centre();

  // Draws the label where it stands on its parent, whose paint draws every label: a label
  // paints nothing itself, so a keystroke that changes thirteen of them paints once.
  void PaintOnParent(QPainter& painter) const;
  // What the parent paints anew when the label changes: at least the label's own place.
  void setRepaintArea(const QRect& area) { repaint_area_ = area; }

 private:
  void Repaint();
  void DrawCaption(QPainter& painter, const QRect& at) const;

  QFont regular_font_;
  QFont bold_font_;
  bool bold_ = false;
  QRect repaint_area_;
};

}  // namespace sudoku::qt
