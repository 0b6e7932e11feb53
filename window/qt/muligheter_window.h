// The window Muligheter in Qt Widgets: builds the controls from the layout tables, shows what the
// shared behaviour tells it, and forwards the controls' signals to it.
#pragma once

#include <QHash>
#include <QPalette>
#include <QWidget>
#include <array>
#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "logic/board.h"
#include "window/colour_scheme.h"
#include "window/controls.h"
#include "window/layout.h"
#include "window/muligheter.h"
#include "window/step_colours.h"

class QLineEdit;
class QPushButton;

namespace sudoku::qt {

class Announcer;
class CandidateLabel;
class ShapeWidget;
class QuestionBubble;

class MuligheterWindow : public QWidget, private Controls {
  Q_OBJECT

 public:
  explicit MuligheterWindow(QWidget* parent = nullptr);

  QLineEdit* Text1(int i) const { return text1_.at(i); }
  CandidateLabel* Mulighter(int i) const { return mulighter_.at(i); }
  ShapeWidget* Fargekode(int k) const { return fargekode_.at(k); }
  QPushButton* Fyll_inn_knappen() const { return fyll_inn_knappen_; }
  QPushButton* Puss_ut_knappen() const { return puss_ut_knappen_; }

  const Muligheter& behaviour() const { return behaviour_; }
  Muligheter& behaviour() { return behaviour_; }

  // The open question's bubble, hidden while none is open.
  QuestionBubble* Bubble() const { return bubble_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildCellGrid();
  void BuildCandidatePanel();
  void BuildLegend();
  void BuildButtons();
  void BuildTitleAndPicture();

  // Draws with the colours decided from the platform's palette, keeping every colour the board
  // shows; does nothing while the palette stays the same.
  void FollowSystemColours();
  void ShowCellColour(int cell);
  QColor CellBackground(int cell) const;  // shaded or the system's, as the scheme draws it
  // Tells the behaviour what the user does, for the open question; returns whether the event
  // ends there.
  bool ForwardToQuestion(QObject* watched, const QEvent& event);
  void RepaintCells(const std::bitset<kCellCount>& cells);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Controls
  void SetCellText(int cell, std::string_view text) override;
  void SetCellColour(int cell, Colour colour) override;
  void SetCaption(int label, std::string_view caption) override;
  void SetBold(int label, bool bold) override;
  void SetLabelColour(int label, Colour colour) override;
  void CentreLabel(int label) override;
  void SetSwatchColour(int swatch, Colour colour) override;
  void SetCellDescription(int cell, std::string_view words) override;
  void SetLabelDescription(int label, std::string_view words) override;
  void Announce(std::string_view words) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  void ShowQuestion(const Question& question) override;
  void CloseQuestion(const Question& was) override;

  std::array<QLineEdit*, kCellCount> text1_{};
  std::array<CandidateLabel*, kCellCount> mulighter_{};
  std::array<ShapeWidget*, kLegendSwatches> fargekode_{};
  std::array<ShapeWidget*, layout::kLines.size()> rules_{};  // the panel's lines
  QPushButton* fyll_inn_knappen_ = nullptr;
  QPushButton* puss_ut_knappen_ = nullptr;
  Announcer* announcer_ = nullptr;
  QuestionBubble* bubble_ = nullptr;
  ShapeWidget* shape1_ = nullptr;

  std::optional<RoleColours> system_colours_;  // as last read from the platform's palette
  DrawnColours drawn_;

  // One palette per step colour, shared by every cell it colours: Qt resolves a
  // palette it has seen before much faster than a fresh copy.
  QHash<quint64, QPalette> cell_palettes_;
  bool settle_pending_ = false;  // a wait for the X server is due once the loop is idle

  Muligheter behaviour_;
};

}  // namespace sudoku::qt
