// Conversions between the behaviour's terms (UTF-8 text, packed colours) and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "window/colour.h"

namespace sudoku::qt {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An unpaired surrogate is no character: it comes out as the replacement mark.
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

inline QColor ToQColor(Colour colour) {
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace sudoku::qt
