// Font faces with their stand-ins for systems that lack the classic Windows faces.
#include "window/qt/qt_layout.h"

#include <QStringList>
#include <cstring>

namespace sudoku::qt {
namespace {

struct StandIns {
  const char* face;
  const char* stand_ins;  // comma-separated, most alike first
};
// Liberation fonts are metric-compatible with Arial and Times New Roman; MS Sans Serif is
// close in width to Arial.
constexpr StandIns kStandIns[] = {
    {"Arial", "Liberation Sans,Arimo"},
    {"Times New Roman", "Liberation Serif,Tinos"},
    {"MS Sans Serif", "Microsoft Sans Serif,Arial,Liberation Sans"},
};

}  // namespace

QFont MakeFont(const layout::Font& wanted) {
  QFont font;
  QStringList families{QString::fromLatin1(wanted.face)};
  for (const StandIns& entry : kStandIns)
    if (std::strcmp(entry.face, wanted.face) == 0)
      families += QString::fromLatin1(entry.stand_ins).split(u',');
  font.setFamilies(families);
  font.setPixelSize(wanted.pixels);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace sudoku::qt
