// Places, paints and closes the bubble that shows why a cell has its candidates.
#include "window/qt/why_bubble.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "window/qt/device_pixels.h"
#include "window/qt/qt_conversions.h"

namespace sudoku::qt {
namespace {

// In the layout's pixels: the space between the grid and the bubble, the edge's width, the room
// between the edge and the words, and the widest and narrowest lines of words.
constexpr int kGap = 6;
constexpr int kEdge = 2;
constexpr int kPadding = 6;
constexpr int kLineWidth = 320;
constexpr int kNarrowestLine = 160;

// Keys that only change what the next key means: holding one leaves the question standing.
bool IsModifierOnly(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

}  // namespace

WhyBubble::WhyBubble(QWidget* window, std::function<void(const Cells&)> repaint_cells)
    : QLabel(window), repaint_cells_(std::move(repaint_cells)) {
  setObjectName(QStringLiteral("Hvorfor"));
  // Whatever a cell holds is shown as typed, never read as markup.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(kEdge + kPadding);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  hide();
  // Watches every event of the program, so that whatever the user does next closes the
  // question: a key pressed in a cell, a click anywhere, the focus leaving.
  qApp->installEventFilter(this);
}

void WhyBubble::Ask(const QString& words, const QRect& cell, const QRect& grid,
                    const Cells& marked) {
  Close();
  // A line for each sentence, the cell's and each unit's, wrapped where one is too long.
  static const QRegularExpression sentence_end(QStringLiteral("\\. (?=[1-6])"));
  const QStringList lines = QString(words).split(sentence_end);
  setText(lines.join(QStringLiteral(".\n")));
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, fontMetrics().horizontalAdvance(line + u'.') + 1);
  // Beside the grid, in lines no wider than the window leaves room for there, but not narrower
  // than kNarrowestLine: a window too small for that has the bubble moved in over the grid.
  const QRect window = parentWidget()->rect();
  const int beside = grid.right() + 1 + kGap;
  const int room = window.width() - beside - 2 * margin();
  const int wide = std::min({kLineWidth, widest, std::max(kNarrowestLine, room)}) + 2 * margin();
  resize(wide, heightForWidth(wide));
  const int left = std::clamp(beside, 0, std::max(0, window.width() - width()));

  // Level with the cell, or as near as the grid's bottom lets it stay level with the grid; never
  // outside the window.
  int top =
      height() <= grid.height() ? std::min(cell.top(), grid.bottom() + 1 - height()) : grid.top();
  top = std::clamp(top, 0, std::max(0, window.height() - height()));
  move(left, top);

  marked_ = marked;
  raise();
  show();
  if (marked_.any()) repaint_cells_(marked_);
}

void WhyBubble::Close() {
  if (isHidden()) return;
  hide();
  const Cells was = std::exchange(marked_, {});
  if (was.any()) repaint_cells_(was);
}

void WhyBubble::setDrawnColours(const DrawnColours& drawn) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(drawn.window));
  colours.setColor(QPalette::WindowText, ToQColor(drawn.window_text));
  setPalette(colours);
  edge_ = ToQColor(drawn.mark);
  update();
}

void WhyBubble::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The edge on the screen's own pixels, as the window draws its lines: as wide on every side.
  const qreal ratio = devicePixelRatioF();
  const DevicePixels device(ratio);
  QPainter painter(this);
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  FillFrame(painter, QRect(0, 0, device.At(width()), device.At(height())), kEdge * device.Line(),
            edge_);
}

bool WhyBubble::eventFilter(QObject*, QEvent* event) {
  if (isHidden()) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // The key still does its own work, but Escape, which only closes.
      const auto* key = static_cast<const QKeyEvent*>(event);
      if (IsModifierOnly(key->key())) return false;
      Close();
      return key->key() == Qt::Key_Escape;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
      Close();
      return false;
    default:
      return false;
  }
}

}  // namespace sudoku::qt
