// Conversions between the behaviour's terms (UTF-8 text, packed colours) and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <QStringEncoder>
#include <string>
#include <string_view>

#include "window/colour.h"

namespace sudoku::qt {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An unpaired surrogate is no character: it comes out as the replacement mark, U+FFFD, as on
// Windows (QString::toUtf8 would write "?").
inline std::string ToUtf8(const QString& text) {
  QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
  std::string utf8(static_cast<std::size_t>(encoder.requiredSpace(text.size())), '\0');
  utf8.resize(static_cast<std::size_t>(encoder.appendToBuffer(utf8.data(), text) - utf8.data()));
  return utf8;
}

inline QColor ToQColor(Colour colour) {
  return QColor(colour.Red(), colour.Green(), colour.Blue());
}

inline Colour FromQColor(const QColor& colour) {
  return Colour::Rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace sudoku::qt
