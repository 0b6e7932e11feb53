// What the window must show after a user's typing and clicks: shared by every front-end's tests.
#pragma once

#include <optional>
#include <vector>

#include "window/colour.h"

namespace sudoku::scenarios {

enum class Do {
  kType,         // type `text` at the end of cell `cell`'s text, key by key
  kErase,        // delete the whole text of cell `cell`, key by key
  kFill,         // click "Fyll inn sikre"; no message may appear
  kFillNothing,  // click "Fyll inn sikre"; the message box must appear, and is closed
  kClear,        // click "Puss ut"
};

struct Action {
  Do what;
  int cell = -1;
  const char* text = "";
};

// colour: nullopt means the colour the control was created with; the program never set one.
struct LabelIs {
  int label;
  const char* caption;
  bool bold;
  std::optional<Colour> colour;
};
struct CellIs {
  int cell;
  const char* text;
  std::optional<Colour> colour;
};

struct Scenario {
  const char* name;
  std::vector<Action> actions;
  std::vector<LabelIs> labels;
  std::vector<CellIs> cells;
  int step_number;
};

// Written out rather than taken from the program, so that a wrong constant there fails here.
inline constexpr Colour kGreen = Colour::Rgb(0, 220, 0), kBlack = Colour::Rgb(0, 0, 0);
inline constexpr Colour kStep1 = Colour::Rgb(0, 255, 0), kStep2 = Colour::Rgb(0, 0, 255),
                        kStep3 = Colour::Rgb(255, 0, 0), kStep4 = Colour::Rgb(170, 170, 0),
                        kStep5 = Colour::Rgb(0, 170, 170), kStep6 = Colour::Rgb(170, 0, 170);

// Givens whose sure cells run out over four steps: step 1 fills 2, 9, 16, 20, 29; step 2
// fills 0, 3, 7, 10, 13, 17, 33, 35; step 3 fills 8, 12, 15, 24, 25, 30, 34; step 4 fills 31
// and 32, and the board is full.
inline std::vector<Action> CascadeGivens() {
  return {{Do::kType, 1, "2"},  {Do::kType, 4, "5"},  {Do::kType, 5, "6"},  {Do::kType, 6, "4"},
          {Do::kType, 11, "3"}, {Do::kType, 14, "1"}, {Do::kType, 18, "5"}, {Do::kType, 19, "6"},
          {Do::kType, 21, "2"}, {Do::kType, 22, "3"}, {Do::kType, 23, "1"}, {Do::kType, 26, "2"},
          {Do::kType, 27, "6"}, {Do::kType, 28, "4"}};
}

// Eleven givens whose sure cells come one or a few at a time, over twelve steps: step 5 fills
// 23, step 6 fills 17, step 7 fills 5, step 11 fills seven cells and step 12 the last five.
inline std::vector<Action> LongCascadeGivens() {
  return {{Do::kType, 0, "1"},  {Do::kType, 2, "3"},  {Do::kType, 9, "1"},  {Do::kType, 10, "2"},
          {Do::kType, 16, "6"}, {Do::kType, 20, "4"}, {Do::kType, 21, "2"}, {Do::kType, 24, "3"},
          {Do::kType, 29, "5"}, {Do::kType, 31, "4"}, {Do::kType, 32, "5"}};
}

inline std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// n fill steps that each find something, then one that finds nothing.
inline std::vector<Action> FillSteps(int n) {
  std::vector<Action> steps(n, Action{Do::kFill});
  steps.push_back({Do::kFillNothing});
  return steps;
}

// Digits around cell 0 that leave it one candidate, 6, and then none.
inline std::vector<Action> CellZeroLosesEveryCandidate() {
  return {{Do::kType, 1, "1"},  {Do::kType, 2, "2"}, {Do::kType, 6, "3"},
          {Do::kType, 12, "4"}, {Do::kType, 3, "5"}, {Do::kType, 7, "6"}};
}

inline std::vector<Action> FiveOfRowOne() {
  return {{Do::kType, 0, "1"},
          {Do::kType, 1, "2"},
          {Do::kType, 2, "3"},
          {Do::kType, 3, "4"},
          {Do::kType, 4, "5"}};
}

inline const std::vector<Scenario>& All() {
  static const std::vector<Scenario> all = {
      {"start-up: every label shows all six digits",
       {},
       {{0, "123456", false, {}}, {17, "123456", false, {}}, {35, "123456", false, {}}},
       {{0, "", {}}, {35, "", {}}},
       0},
      {"a typed digit shows bold black and leaves its peers",
       {{Do::kType, 0, "3"}},
       {{0, "3", true, kBlack},
        {5, "12456", false, {}},
        {30, "12456", false, {}},
        {8, "12456", false, {}},
        {9, "123456", false, {}}},
       {{0, "3", {}}},
       0},
      {"several characters and letters show as typed",
       {{Do::kType, 0, "34"}, {Do::kType, 35, "x"}, {Do::kType, 17, "<b>7"}},
       {{0, "34", true, kBlack},
        {35, "x", true, kBlack},
        {17, "<b>7", true, kBlack},
        {1, "1256", false, {}},
        {34, "123456", false, {}}},
       {{0, "34", {}}, {17, "<b>7", {}}},
       0},
      {"a single candidate is green",
       FiveOfRowOne(),
       {{5, "6", false, kGreen}, {4, "5", true, kBlack}, {11, "1236", false, {}}},
       {},
       0},
      {"a deleted digit's label stays bold; a green label stays green",
       Then(FiveOfRowOne(), {{Do::kErase, 4}}),
       {{4, "56", true, kBlack}, {5, "56", false, kGreen}},
       {{4, "", {}}},
       0},
      {"an empty cell without candidates is bold black; candidates that return to an emptied "
       "cell show bold black",
       Then(CellZeroLosesEveryCandidate(), {{Do::kType, 35, "x"}, {Do::kErase, 35}}),
       {{0, "", true, kBlack}, {35, "123456", true, kBlack}},
       {{35, "", {}}},
       0},
      {"green stays once set, through the return of more candidates",
       Then(CellZeroLosesEveryCandidate(), {{Do::kErase, 7}, {Do::kErase, 3}}),
       {{0, "56", true, kGreen}},
       {},
       0},
      {"one fill-in step fills every sure cell in the first colour",
       Then(CascadeGivens(), {{Do::kFill}}),
       {{2, "3", true, kBlack}, {0, "1", false, kGreen}, {31, "1345", false, {}}},
       {{2, "3", kStep1},
        {9, "1", kStep1},
        {16, "6", kStep1},
        {20, "4", kStep1},
        {29, "5", kStep1},
        {0, "", {}},
        {1, "2", {}}},
       1},
      {"a cascade takes one colour per step, then finds nothing",
       Then(CascadeGivens(), FillSteps(4)),
       {{0, "1", true, kBlack}, {31, "4", true, kBlack}},
       {{2, "3", kStep1},
        {0, "1", kStep2},
        {35, "2", kStep2},
        {8, "6", kStep3},
        {34, "1", kStep3},
        {31, "4", kStep4},
        {32, "5", kStep4},
        {28, "4", {}}},
       4},
      {"steps from the sixth on all take the sixth colour",
       Then(LongCascadeGivens(), FillSteps(12)),
       {{3, "4", true, kBlack}, {23, "1", true, kBlack}},
       {{8, "6", kStep1},
        {11, "3", kStep4},
        {23, "1", kStep5},
        {17, "4", kStep6},
        {5, "6", kStep6},
        {34, "1", kStep6},
        {3, "4", kStep6},
        {0, "1", {}}},
       12},
      {"two cells of a row with the same only digit both get it",
       {{Do::kType, 0, "1"},
        {Do::kType, 1, "2"},
        {Do::kType, 2, "3"},
        {Do::kType, 3, "4"},
        {Do::kType, 22, "5"},
        {Do::kType, 29, "5"},
        {Do::kFill}},
       {{4, "6", true, kBlack}, {5, "6", true, kBlack}},
       {{4, "6", kStep1}, {5, "6", kStep1}},
       1},
      {"a step that finds nothing uses no colour",
       Then(FiveOfRowOne(),
            {{Do::kType, 5, "x"}, {Do::kFillNothing}, {Do::kErase, 5}, {Do::kFill}}),
       {{5, "6", true, kBlack}},
       {{5, "6", kStep1}},
       1},
      {"Puss ut empties the board, keeps colours and restarts the steps",
       Then(FiveOfRowOne(), {{Do::kFill}, {Do::kClear}, {Do::kType, 5, "4"}}),
       {{0, "12356", false, kBlack}, {5, "4", true, kBlack}, {11, "12356", false, {}}},
       {{5, "4", kStep1}, {0, "", {}}},
       0},
      {"after Puss ut the first step uses the first colour again",
       Then(FiveOfRowOne(), {{Do::kFill},
                             {Do::kClear},
                             {Do::kType, 0, "1"},
                             {Do::kType, 1, "2"},
                             {Do::kType, 2, "3"},
                             {Do::kType, 3, "4"},
                             {Do::kType, 5, "6"},
                             {Do::kFill}}),
       {{4, "5", true, kBlack}},
       {{4, "5", kStep1}},
       1},
  };
  return all;
}

}  // namespace sudoku::scenarios
