// Prints the shared scenario table as JSON, for the browser tests to drive the web page with.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tests/scenarios.h"

namespace {

using namespace sudoku::scenarios;

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      // c is already known to be below 0x20 here, so the escape is always six characters and fits
      // in the buffer with its terminator.
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// An absent colour becomes JSON null, and a present one becomes a red, green, blue array such as
// "[255, 0, 0]".
std::string ColourJson(const std::optional<sudoku::Colour>& colour) {
  if (!colour) return "null";
  return "[" + std::to_string(colour->Red()) + ", " + std::to_string(colour->Green()) + ", " +
         std::to_string(colour->Blue()) + "]";
}

// Maps each action to the name the browser tests read. "?" is returned only for a value outside
// the five listed.
const char* ActionName(Do what) {
  switch (what) {
    case Do::kType:
      return "type";
    case Do::kErase:
      return "erase";
    case Do::kFill:
      return "fill";
    case Do::kFillNothing:
      return "fill-nothing";
    case Do::kClear:
      return "clear";
  }
  return "?";
}

// Joins item_json's string for each item into a JSON array, putting ", " before every item but the
// first. An empty vector gives "[]".
template <typename T, typename F>
std::string List(const std::vector<T>& items, F item_json) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + item_json(items[i]);
  return out + "]";
}

}  // namespace

int main() {
  // Builds one object per scenario, in the order All() returns them, holding its actions, expected
  // labels, expected cells and step number. The newlines between keys only make the output easier
  // to read.
  const std::string json = List(All(), [](const Scenario& scenario) {
    return "{\"name\": " + Quoted(scenario.name) + ",\n \"actions\": " +
           List(scenario.actions,
                [](const Action& a) {
                  return "{\"do\": \"" + std::string(ActionName(a.what)) +
                         "\", \"cell\": " + std::to_string(a.cell) +
                         ", \"text\": " + Quoted(a.text) + "}";
                }) +
           ",\n \"labels\": " +
           List(scenario.labels,
                [](const LabelIs& l) {
                  return "{\"label\": " + std::to_string(l.label) +
                         ", \"caption\": " + Quoted(l.caption) +
                         ", \"bold\": " + (l.bold ? "true" : "false") +
                         ", \"colour\": " + ColourJson(l.colour) + "}";
                }) +
           ",\n \"cells\": " +
           List(scenario.cells,
                [](const CellIs& c) {
                  return "{\"cell\": " + std::to_string(c.cell) + ", \"text\": " + Quoted(c.text) +
                         ", \"colour\": " + ColourJson(c.colour) + "}";
                }) +
           ",\n \"step_number\": " + std::to_string(scenario.step_number) + "}";
  });
  // Writes the whole array in one call, then a newline; main returns 0 implicitly.
  std::fputs(json.c_str(), stdout);
  std::fputs("\n", stdout);
}
