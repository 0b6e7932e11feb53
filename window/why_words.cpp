// Builds the answer to "Hvorfor?" from the cells' texts as shown.
#include "window/why_words.h"

#include <array>
#include <cassert>
#include <string_view>
#include <vector>

#include "window/accessible_names.h"
#include "window/place_words.h"
#include "window/spoken_text.h"
#include "window/unit_words.h"

namespace sudoku {
namespace {

// The units in the order a digit is accounted to them: the first that holds it names it.
struct UnitPlace {
  UnitKind kind;
  const char* name;  // "står i raden"
  const UnitTable& members;
};
const std::array<UnitPlace, 3> kUnitPlaces = {{
    {UnitKind::kRow, "raden", kRowMembers},
    {UnitKind::kColumn, "kolonnen", kColumnMembers},
    {UnitKind::kBox, "boksen", kBoxMembers},
}};

bool Holds(const ShownBoard& board, int cell, char digit) {
  return board.cells[cell].text.find(digit) != std::string::npos;
}

// The digits accounted to each unit, and the other cells of that unit that hold them.
struct Account {
  std::array<std::vector<std::string>, 3> digits;
  std::array<std::bitset<kCellCount>, 3> cells;
};

// Accounts `digit` to the first unit of `cell` in which another cell holds it, or with `every`
// to each such unit; false: none does.
bool AccountFor(const ShownBoard& board, int cell, char digit, Account& account,
                bool every = false) {
  bool accounted = false;
  for (std::size_t u = 0; u < kUnitPlaces.size(); ++u) {
    const UnitPlace& unit = kUnitPlaces[u];
    bool held = false;
    for (int peer : unit.members[UnitOf(unit.kind, cell)]) {
      if (peer == cell || !Holds(board, peer, digit)) continue;
      held = true;
      account.cells[u].set(peer);
    }
    if (held) {
      account.digits[u].push_back(std::string(1, digit));
      accounted = true;
      if (!every) break;
    }
  }
  return accounted;
}

// "1 står i raden, i kolonne 5. 3 og 4 står i kolonnen, i rad 1 og rad 6." Each unit's places in
// the unit's own order.
void AppendAccount(const Account& account, int cell, const char* verb, WhyAnswer& answer) {
  for (std::size_t u = 0; u < kUnitPlaces.size(); ++u) {
    if (account.digits[u].empty()) continue;
    const UnitPlace& unit = kUnitPlaces[u];
    std::vector<std::string> places;
    for (int peer : unit.members[UnitOf(unit.kind, cell)])
      if (account.cells[u].test(peer)) places.push_back(PlaceInUnit(unit.kind, peer));
    answer.sentences.push_back(ListWords(account.digits[u]) + ' ' + verb + ' ' + unit.name +
                               ", i " + ListWords(places, unit.kind != UnitKind::kBox) + '.');
    answer.marked |= account.cells[u];
  }
}

}  // namespace

WhyAnswer WhyWords(const ShownBoard& board, int cell) {
  assert(cell >= 0 && cell < kCellCount);
  WhyAnswer answer;
  std::string own = CellAccessibleName(cell) + ": ";
  const std::string& text = board.cells[cell].text;
  Account account;

  if (!text.empty()) {
    AppendSpoken(text, own);
    answer.sentences.push_back(own + '.');
    // Each place where the digit stands again is a clash of its own to be seen.
    for (char digit = '1'; digit <= '6'; ++digit)
      if (text.find(digit) != std::string::npos)
        AccountFor(board, cell, digit, account, /*every=*/true);
    AppendAccount(account, cell, "står også i", answer);
    return answer;
  }

  std::vector<std::string> candidates;
  for (char digit = '1'; digit <= '6'; ++digit)
    if (!AccountFor(board, cell, digit, account)) candidates.push_back(std::string(1, digit));
  if (candidates.empty())
    own += "ingen muligheter.";
  else if (candidates.size() == 1)
    own += candidates.front() + " er sikker.";
  else
    own += "muligheter " + ListWords(candidates) + '.';
  answer.sentences.push_back(std::move(own));
  AppendAccount(account, cell, "står i", answer);
  return answer;
}

}  // namespace sudoku
