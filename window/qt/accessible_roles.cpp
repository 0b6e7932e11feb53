// Qt reads a plain top-level widget as a "filler" and a label as static text; these interfaces
// read the window as a frame, named by its title, and the announcer as a notification, labelled
// by its words inside it. A cell reads as Qt reads a line edit, but for its text's attributes.
#include "window/qt/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/qt/announcer.h"
#include "window/qt/cell_accessible.h"
#include "window/qt/muligheter_window.h"

namespace sudoku::qt {
namespace {

// Orca 43 speaks a notification as its role, its label (or name) and the labels showing inside
// it, and flashes on the braille display only those labels inside it that claim no relation and
// whose text is not already in the notification's name. So the notification is named by nothing
// but its words inside: Orca speaks "notification" and the words once, as its label, and brails
// them. The words claim no relation back, or Orca would leave them off the display.
class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return {};
    return QAccessibleWidget::text(kind);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    if (!(match & QAccessible::Label)) return {};
    const auto* announcer = static_cast<const Announcer*>(widget());
    return {{QAccessible::queryAccessibleInterface(announcer->words()), QAccessible::Label}};
  }
};

// A label with no name of its own, whose text is the words: Orca speaks a label inside a
// notification by its name, and brails it by its text, so the words are heard once, as the
// notification's label, and shown.
class AnnouncedWordsAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AnnouncedWordsAccessible(AnnouncedWords* words)
      : QAccessibleWidget(words, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name || kind == QAccessible::Description) return {};
    return QAccessibleWidget::text(kind);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTextInterface: the words, read only, with no caret or selection.
  void selection(int, int* start_offset, int* end_offset) const override {
    *start_offset = *end_offset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start_offset, int end_offset) const override {
    if (start_offset < 0 || start_offset > end_offset) return {};
    return words().mid(start_offset, end_offset - start_offset);
  }
  int characterCount() const override { return static_cast<int>(words().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start_offset, int* end_offset) const override {
    *start_offset = 0;
    *end_offset = characterCount();
    return {};
  }

 private:
  const QString& words() const { return static_cast<const AnnouncedWords*>(widget())->text(); }
};

// Qt asks with the class name of the object's meta-object; each class here has one of its own.
QAccessibleInterface* RoleFor(const QString&, QObject* object) {
  if (auto* window = qobject_cast<MuligheterWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);  // named by its title
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  if (auto* words = qobject_cast<AnnouncedWords*>(object))
    return new AnnouncedWordsAccessible(words);
  // Asked as "QLineEdit": the window's own line edits are its cells.
  if (auto* cell = qobject_cast<QLineEdit*>(object);
      cell && qobject_cast<MuligheterWindow*>(cell->parent()))
    return new CellAccessible(cell);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace sudoku::qt
