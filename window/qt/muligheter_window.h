// The window Muligheter in Qt Widgets: builds the controls from the layout tables and forwards
// their signals to the shared behaviour.
#pragma once

#include <QHash>
#include <QPalette>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "logic/board.h"
#include "window/controls.h"
#include "window/muligheter.h"

class CandidateLabel;
class QLineEdit;
class QPushButton;
class ShapeWidget;

class MuligheterWindow : public QWidget, private sudoku::Controls {
  Q_OBJECT

 public:
  explicit MuligheterWindow(QWidget* parent = nullptr);

  QLineEdit* Text1(int i) const { return text1_.at(i); }
  CandidateLabel* Mulighter(int i) const { return mulighter_.at(i); }
  ShapeWidget* Fargekode(int k) const { return fargekode_.at(k); }
  QPushButton* Fyll_inn_knappen() const { return fyll_inn_knappen_; }
  QPushButton* Puss_ut_knappen() const { return puss_ut_knappen_; }

  const sudoku::Muligheter& behaviour() const { return behaviour_; }
  sudoku::Muligheter& behaviour() { return behaviour_; }

 private:
  void BuildCellGrid();
  void BuildCandidatePanel();
  void BuildLegend();
  void BuildButtons();
  void BuildTitleAndPicture();

  // sudoku::Controls
  std::string_view CellText(int cell) const override;
  void SetCellText(int cell, std::string_view text) override;
  void SetCellColour(int cell, sudoku::Colour colour) override;
  std::string_view Caption(int label) const override;
  void SetCaption(int label, std::string_view caption) override;
  void SetBold(int label, bool bold) override;
  void SetLabelColour(int label, sudoku::Colour colour) override;
  void CentreLabel(int label) override;
  void SetSwatchColour(int swatch, sudoku::Colour colour) override;
  void ShowMessage(std::string_view title, std::string_view text) override;

  std::array<QLineEdit*, sudoku::kCellCount> text1_{};
  std::array<CandidateLabel*, sudoku::kCellCount> mulighter_{};
  std::array<ShapeWidget*, 6> fargekode_{};
  QPushButton* fyll_inn_knappen_ = nullptr;
  QPushButton* puss_ut_knappen_ = nullptr;

  // Mirrors of what the cells hold, in the behaviour's terms, so that reading a cell costs no
  // conversion and Qt is touched only when something changes.
  std::array<std::string, sudoku::kCellCount> cell_text_;
  std::array<std::optional<sudoku::Colour>, sudoku::kCellCount> cell_colour_;
  QHash<quint64, QPalette> cell_palettes_;  // by step colour and shading

  sudoku::Muligheter behaviour_;
};
