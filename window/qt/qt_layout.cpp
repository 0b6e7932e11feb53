// Turns the layout's fonts into Qt fonts, with stand-in faces after the named one.
#include "window/qt/qt_layout.h"

#include <QStringList>

#include "window/font_faces.h"

namespace sudoku::qt {

QFont MakeFont(const layout::Font& wanted) {
  QFont font;
  QStringList families{QString::fromLatin1(wanted.face)};
  if (const auto* row = layout::StandInsFor(wanted.face))
    families += QString::fromLatin1(row->stand_ins).split(u',');
  font.setFamilies(families);
  font.setPixelSize(wanted.pixels);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace sudoku::qt
