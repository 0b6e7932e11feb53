// Builds the window's controls from the layout tables and shows on them what the shared behaviour
// tells.
#include "window/qt/muligheter_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTransform>
#include <limits>
#include <optional>

#include "window/accessible_names.h"
#include "window/grid_keys.h"
#include "window/layout.h"
#include "window/qt/accessible_roles.h"
#include "window/qt/announcer.h"
#include "window/qt/candidate_label.h"
#include "window/qt/device_pixels.h"
#include "window/qt/freed_memory.h"
#include "window/qt/grid_keys_filter.h"
#include "window/qt/qt_conversions.h"
#include "window/qt/qt_layout.h"
#include "window/qt/question_bubble.h"
#include "window/qt/shape_widget.h"
#include "window/qt/single_line.h"
#include "window/qt/undo_limit.h"

namespace sudoku::qt {
namespace {

// How many characters of edits a cell's undo history holds at most before it is forgotten:
// plenty to take back any typing. The history keeps its largest room, 16 bytes a character and
// up to twice the limit, for as long as the cell lives: 1.1 MB for the 36 cells.
constexpr qsizetype kCellUndoLimit = 1'000;

// A cell text this long, cut to under half, leaves megabytes of freed memory behind.
constexpr std::size_t kLargeTextBytes = 256 * 1024;

// A fixed label drawn on the window's surface: takes no focus, and shows plain text only.
QLabel* SurfaceLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setForegroundRole(QPalette::ButtonText);
  return label;
}

// The picture is 256 greys on white, and white is its transparent colour. Stored uncompressed
// it decodes several times faster than a compressed image: this is on the way to the first paint.
QPixmap PictureWithTransparentWhite() {
  QImage picture(QStringLiteral(":/picture.bmp"));
  QList<QRgb> colours = picture.colorTable();
  for (QRgb& colour : colours)
    if (colour == qRgb(255, 255, 255)) colour = qRgba(255, 255, 255, 0);
  picture.setColorTable(colours);
  return QPixmap::fromImage(std::move(picture));
}

}  // namespace

MuligheterWindow::MuligheterWindow(QWidget* parent) : QWidget(parent), behaviour_(*this) {
  InstallAccessibleRoles();
  setObjectName(layout::kWindowName);
  setWindowTitle(kCaption);
  // Read once as the window opens: how to move through the grid and hear a unit.
  setAccessibleDescription(QString::fromUtf8(kGridKeysHelp));
  setWindowIcon(QIcon(QStringLiteral(":/icon.xpm")));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  resize(layout::Px(layout::kClientWidth), layout::Px(layout::kClientHeight));
  setWindowState(Qt::WindowMaximized);  // the size above is the restored one

  // Creation order is stacking order among the surface's controls.
  BuildCellGrid();
  BuildCandidatePanel();
  BuildLegend();
  BuildTitleAndPicture();
  BuildButtons();
  announcer_ = new Announcer(this);
  bubble_ = new QuestionBubble(this);
  auto* grid_keys = new GridKeysFilter(*this, [this](std::string_view words) { Announce(words); });
  for (QLineEdit* cell : text1_) cell->installEventFilter(grid_keys);

  for (int i = 1; i < kCellCount; ++i) setTabOrder(text1_[i - 1], text1_[i]);
  setTabOrder(text1_[kCellCount - 1], puss_ut_knappen_);
  setTabOrder(puss_ut_knappen_, fyll_inn_knappen_);
  text1_[0]->setFocus();

  FollowSystemColours();
  qApp->installEventFilter(this);
  behaviour_.Form_Load();
}

bool MuligheterWindow::eventFilter(QObject* watched, QEvent* event) {
  // A new scheme reaches the program as a change of the application's palette.
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) FollowSystemColours();
  return ForwardToQuestion(watched, *event);
}

bool MuligheterWindow::ForwardToQuestion(QObject* watched, const QEvent& event) {
  // Every event of the program passes here first; those of this window count.
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr || (widget != this && !isAncestorOf(widget))) return false;
  switch (event.type()) {
    case QEvent::KeyPress:
      switch (static_cast<const QKeyEvent&>(event).key()) {
        case Qt::Key_Escape:
          return behaviour_.Question_Event(QuestionEvent::kEscape);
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
          return behaviour_.Question_Event(QuestionEvent::kModifierAlone);
        default:
          return behaviour_.Question_Event(QuestionEvent::kKey);
      }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return behaviour_.Question_Event(QuestionEvent::kClickOrTap);
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
      return behaviour_.Question_Event(QuestionEvent::kFocusLeft);
    case QEvent::Resize:
      if (widget != this) return false;
      behaviour_.Form_Resize(QuestionRoom{.width = width() * layout::kTwipsPerPixel,
                                          .height = height() * layout::kTwipsPerPixel});
      return false;
    case QEvent::ScreenChangeInternal:
      return widget == this && behaviour_.Question_Event(QuestionEvent::kScaleChanged);
    default:
      return false;
  }
}

void MuligheterWindow::FollowSystemColours() {
  const QPalette system = QApplication::palette();
  auto role = [&](QPalette::ColorRole r) { return FromQColor(system.color(r)); };
  const RoleColours colours{role(QPalette::Button),   role(QPalette::ButtonText),
                            role(QPalette::Base),     role(QPalette::Text),
                            role(QPalette::Midlight), role(QPalette::WindowText)};
  if (system_colours_ == colours) return;
  system_colours_ = colours;
  drawn_ = ColoursToDraw(colours);

  // Only the roles the window draws texts and lines in; the rest stay the platform's.
  QPalette palette;
  palette.setColor(QPalette::ButtonText, ToQColor(drawn_.button_text));
  palette.setColor(QPalette::WindowText, ToQColor(drawn_.line));
  palette.setColor(QPalette::Text, ToQColor(drawn_.window_text));
  setPalette(palette);

  cell_palettes_.clear();
  for (int i = 0; i < kCellCount; ++i) ShowCellColour(i);
  for (CandidateLabel* label : mulighter_) label->setDrawnColours(drawn_);
  bubble_->setDrawnColours(drawn_);
  shape1_->setFillColour(ToQColor(drawn_.square));
  for (ShapeWidget* rule : rules_) rule->setFillColour(ToQColor(drawn_.line));
  for (int k = 0; k < kLegendSwatches; ++k)
    fargekode_[k]->setFillColour(
        ToQColor(drawn_.Of(behaviour_.shown().swatches[k].value_or(kBlack))));
  update();  // the cells' backgrounds, which the window paints
}

void MuligheterWindow::BuildCellGrid() {
  const int grey = layout::kShape1Grey;
  shape1_ = new ShapeWidget(QStringLiteral("Shape1"), QColor(grey, grey, grey), this);
  shape1_->setGeometry(ToPixels(layout::kShape1));
  // The window paints the square, its lines and the cells' backgrounds on the screen's own
  // pixels (paintEvent); a cell draws its text only.
  shape1_->setUpdatesEnabled(false);

  const QFont font = MakeFont(layout::kCellFont);
  auto* single_line = new SingleLine(this);
  for (int i = 0; i < kCellCount; ++i) {
    auto* cell = new QLineEdit(QString::fromUtf8(layout::kCellDesignText), this);
    cell->setObjectName(QStringLiteral("Text1_%1").arg(i));
    cell->setGeometry(ToPixels(layout::CellRect(i)));
    cell->setFrame(false);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFont(font);
    cell->setMaxLength(std::numeric_limits<int>::max());
    cell->setValidator(single_line);
    new UndoLimit(cell, kCellUndoLimit);
    cell->setAccessibleName(FromUtf8(CellAccessibleName(i)));
    // Raised by typing and, before setText returns, by a write from code.
    connect(cell, &QLineEdit::textChanged, this, [this, i](const QString& text) {
      const std::size_t before = behaviour_.shown().cells[i].text.size();
      behaviour_.Text1_Change(i, ToUtf8(text));
      if (before >= kLargeTextBytes && behaviour_.shown().cells[i].text.size() < before / 2)
        ReturnFreedMemorySoon();
    });
    text1_[i] = cell;
  }
}

void MuligheterWindow::BuildCandidatePanel() {
  // The window paints the panel, lines and labels, itself (paintEvent).
  QRect panel;  // the frame of the vertical lines
  for (std::size_t k = 0; k < layout::kLines.size(); ++k) {
    const layout::NamedLine& line = layout::kLines[k];
    auto* rule = new ShapeWidget(QString::fromLatin1(line.name), QColor(), this);
    rule->setGeometry(ToPixels(layout::LineRect(line.at)));
    rule->setUpdatesEnabled(false);
    rules_[k] = rule;
    if (rule->width() == 1) panel |= rule->geometry();
  }
  const QFont font = MakeFont(layout::kDialogFont);
  for (int i = 0; i < kCellCount; ++i) {
    auto* label = new CandidateLabel(QStringLiteral("Mulighter_%1").arg(i),
                                     layout::kLabelDesignCaption, font, this);
    const QRect at = ToPixels(layout::LabelRect(i));
    label->setGeometry(at);
    // A label of fixed size asks its parent for no new layout when its caption changes: one
    // posted event fewer for each of the 13 labels a keystroke changes.
    label->setFixedSize(at.size());
    // A label's change paints the whole panel, lines and all: what a keystroke changes, the
    // labels of its cell's row, column and box, reaches the screen as one rectangle, not as one
    // for each label, each its own request and update of the screen.
    label->setRepaintArea(panel);
    mulighter_[i] = label;
  }
}

void MuligheterWindow::BuildLegend() {
  const QFont font = MakeFont(layout::kLegendFont);
  for (int k = 0; k < static_cast<int>(layout::kLegend.size()); ++k) {
    QLabel* caption = SurfaceLabel(QStringLiteral("Label1_%1").arg(k),
                                   QString::fromUtf8(layout::kLegend[k].caption), this);
    caption->setGeometry(ToPixels(layout::LegendCaptionRect(k)));
    caption->setFont(font);
  }
  for (int k = 0; k < static_cast<int>(layout::kLegend.size()); ++k) {
    fargekode_[k] = new ShapeWidget(QStringLiteral("Fargekode_%1").arg(k), Qt::black, this);
    fargekode_[k]->setGeometry(ToPixels(layout::SwatchRect(k)));
  }
}

void MuligheterWindow::BuildButtons() {
  const QFont font = MakeFont(layout::kButtonFont);
  auto make = [&](const layout::Button& table_row) {
    auto* button = new QPushButton(QString::fromUtf8(table_row.caption), this);
    button->setObjectName(QString::fromLatin1(table_row.name));
    button->setGeometry(ToPixels(table_row.at));
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
  };
  fyll_inn_knappen_ = make(layout::kFyllInnKnappen);
  puss_ut_knappen_ = make(layout::kPussUtKnappen);
  connect(fyll_inn_knappen_, &QPushButton::clicked, this,
          [this] { behaviour_.Fyll_inn_knappen_Click(); });
  connect(puss_ut_knappen_, &QPushButton::clicked, this,
          [this] { behaviour_.Puss_ut_knappen_Click(); });
}

void MuligheterWindow::BuildTitleAndPicture() {
  QLabel* title = SurfaceLabel(QStringLiteral("Label2"), QString::fromUtf8(layout::kTitle), this);
  title->setGeometry(ToPixels(layout::kLabel2));
  title->setFont(MakeFont(layout::kTitleFont));

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setFocusPolicy(Qt::NoFocus);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(PictureWithTransparentWhite());
  picture->setGeometry(ToPixels(layout::kImage1));
}

QColor MuligheterWindow::CellBackground(int cell) const {
  return layout::IsShaded(cell) ? ToQColor(drawn_.shaded) : palette().color(QPalette::Base);
}

void MuligheterWindow::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  std::optional<QPainter> painter;
  auto paint = [&]() -> QPainter& {
    if (!painter) painter.emplace(this);
    return *painter;
  };
  // The grid and the panel's lines are drawn on the screen's own pixels, snapped, so that every
  // line of them is as wide as every other at any scale. A snapped place lies within a pixel of
  // the layout's, so a region that reaches a pixel past a control's place covers it.
  const qreal ratio = devicePixelRatioF();
  const DevicePixels device(ratio);
  auto on_screen_pixels = [&] {
    paint().save();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  };
  if (region.intersects(shape1_->geometry().adjusted(-2, -2, 2, 2))) {
    on_screen_pixels();
    shape1_->PaintOnParent(*painter,
                           device.Square(device.Cell(text1_.front()->geometry()),
                                         device.Cell(text1_.back()->geometry())),
                           device.Line());
    const QColor mark = ToQColor(drawn_.mark);
    for (int i = 0; i < kCellCount; ++i) {
      const QRect at = text1_[i]->geometry();
      if (!region.intersects(at.adjusted(-1, -1, 1, 1))) continue;
      painter->fillRect(device.Cell(at), CellBackground(i));
      // A cell that the open question names, outlined inside its own place.
      if (behaviour_.question() && behaviour_.question()->marked.test(i))
        FillFrame(*painter, device.Cell(at), 2 * device.Line(), mark);
    }
    // The unit the open question is about, outlined as a whole: over the lines around it and its
    // cells' outer edge, so that a cell's own outline inside it still shows.
    if (behaviour_.question() && behaviour_.question()->subject.unit) {
      const CellSpan span = SpanOf(*behaviour_.question()->subject.unit);
      const int line = device.Line();
      const QRect unit(device.Cell(text1_[span.first]->geometry()).topLeft(),
                       device.Cell(text1_[span.last]->geometry()).bottomRight());
      FillFrame(*painter, unit.adjusted(-line, -line, line, line), 2 * line, mark);
    }
    painter->restore();
  }
  bool rules_begun = false;
  for (const ShapeWidget* rule : rules_) {
    if (!region.intersects(rule->geometry().adjusted(-1, -1, 1, 1))) continue;
    if (!rules_begun) on_screen_pixels();
    rules_begun = true;
    rule->PaintOnParent(*painter, device.Rule(rule->geometry()), device.Line());
  }
  if (rules_begun) painter->restore();
  for (const CandidateLabel* label : mulighter_) {
    if (!region.intersects(label->geometry())) continue;
    label->PaintOnParent(paint());
  }
  // On X11, Qt sends a paint to the server in shared memory and, before it paints over that
  // place again, waits for the server to have read it: a round trip at the start of the next
  // keystroke's paint. Waiting now, once the event loop is idle, keeps it off the next key.
  if (!settle_pending_ && !event->region().isEmpty()) {
    settle_pending_ = true;
    QTimer::singleShot(0, this, [this, at = event->region().begin()->topLeft()] {
      settle_pending_ = false;
      QBackingStore* store = backingStore();
      if (store == nullptr || testAttribute(Qt::WA_TranslucentBackground)) return;
      store->beginPaint(QRegion(at.x(), at.y(), 1, 1));
      store->endPaint();
    });
  }
}

void MuligheterWindow::ShowQuestion(const Question& question) {
  bubble_->Show(question);
  RepaintCells(DrawnCells(question));
}

void MuligheterWindow::CloseQuestion(const Question& was) {
  bubble_->hide();
  RepaintCells(DrawnCells(was));
}

void MuligheterWindow::RepaintCells(const std::bitset<kCellCount>& cells) {
  for (int i = 0; i < kCellCount; ++i)
    if (cells.test(i)) update(text1_[i]->geometry().adjusted(-1, -1, 1, 1));
}

void MuligheterWindow::SetCellText(int cell, std::string_view text) {
  // QLineEdit raises textChanged, and with it Text1_Change, before setText returns.
  text1_.at(cell)->setText(FromUtf8(text));
}

// The board as shown holds the colour already; the cell draws the scheme's version of it.
void MuligheterWindow::SetCellColour(int cell, Colour) { ShowCellColour(cell); }

void MuligheterWindow::ShowCellColour(int cell) {
  const std::optional<Colour> colour = behaviour_.shown().cells.at(cell).colour;
  // A key no colour packs into 24 bits stands for the cell's own text colour.
  const quint64 key = colour ? quint64{colour->value} : quint64{1} << 24;
  auto found = cell_palettes_.constFind(key);
  if (found == cell_palettes_.constEnd()) {
    // The cell leaves its background, shaded or not, to the window (paintEvent).
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    if (colour) palette.setColor(QPalette::Text, ToQColor(drawn_.Of(*colour)));
    found = cell_palettes_.insert(key, palette);
  }
  text1_[cell]->setPalette(*found);
}

void MuligheterWindow::SetCaption(int label, std::string_view caption) {
  mulighter_.at(label)->setCaption(caption);
}

void MuligheterWindow::SetBold(int label, bool bold) { mulighter_.at(label)->setBold(bold); }

void MuligheterWindow::SetLabelColour(int label, Colour colour) {
  mulighter_.at(label)->setColour(colour);
}

void MuligheterWindow::CentreLabel(int label) { mulighter_.at(label)->centre(); }

void MuligheterWindow::SetSwatchColour(int swatch, Colour colour) {
  fargekode_.at(swatch)->setFillColour(ToQColor(drawn_.Of(colour)));
}

void MuligheterWindow::SetCellDescription(int cell, std::string_view words) {
  // Part of the name, not a description: Orca brails a cell's name and text but not its
  // description. Orca says nothing when the focused cell's name changes as the user types into
  // it (Qt 6.4 sends the new name as an object, which Orca cannot speak).
  text1_.at(cell)->setAccessibleName(FromUtf8(CellNameAndWords(cell, words)));
}

void MuligheterWindow::SetLabelDescription(int label, std::string_view words) {
  mulighter_.at(label)->setAccessibleDescription(FromUtf8(words));
}

void MuligheterWindow::Announce(std::string_view words) { announcer_->announce(FromUtf8(words)); }

void MuligheterWindow::ShowMessage(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, this);
  box.exec();
}

}  // namespace sudoku::qt
