// Draws the bubble of the open question: a box of sentences with an edge.
#include "window/qt/question_bubble.h"

#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <algorithm>

#include "window/qt/device_pixels.h"
#include "window/qt/qt_conversions.h"

namespace sudoku::qt {

QuestionBubble::QuestionBubble(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("Hvorfor"));
  // Whatever a cell holds is shown as typed, never read as markup.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(layout::Px(kQuestionEdge + kQuestionPadding));
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  hide();
}

void QuestionBubble::Show(const Question& question) {
  QStringList lines;
  int widest = 0;
  for (const std::string& sentence : question.sentences) {
    lines << FromUtf8(sentence);
    widest = std::max(widest, fontMetrics().horizontalAdvance(lines.back()) + 1);
  }
  setText(lines.join(u'\n'));
  // As wide as its longest sentence, where the place has the room; wrapped where it has not.
  const int width = std::min(layout::Px(question.place.width), widest + 2 * margin());
  const layout::Rect at = QuestionBox(question.place, width * layout::kTwipsPerPixel,
                                      heightForWidth(width) * layout::kTwipsPerPixel);
  setGeometry(layout::Px(at.left), layout::Px(at.top), layout::Px(at.width), layout::Px(at.height));
  raise();
  show();
}

void QuestionBubble::setDrawnColours(const DrawnColours& drawn) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(drawn.window));
  colours.setColor(QPalette::WindowText, ToQColor(drawn.window_text));
  setPalette(colours);
  edge_ = ToQColor(drawn.mark);
  update();
}

void QuestionBubble::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The edge on the screen's own pixels, as the window draws its lines: as wide on every side.
  const qreal ratio = devicePixelRatioF();
  const DevicePixels device(ratio);
  QPainter painter(this);
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  FillFrame(painter, QRect(0, 0, device.At(width()), device.At(height())),
            layout::Px(kQuestionEdge) * device.Line(), edge_);
}

}  // namespace sudoku::qt
