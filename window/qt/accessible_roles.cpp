// Qt reads a plain top-level widget as a "filler" and a label as static text; these interfaces
// read the window as a frame, named by its title, and the announcer as a notification, named by
// its words. A cell reads as Qt reads a line edit, but for its text's attributes.
#include "window/qt/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/qt/announcer.h"
#include "window/qt/cell_accessible.h"
#include "window/qt/muligheter_window.h"

namespace sudoku::qt {
namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

// Qt asks with the class name of the object's meta-object; both classes have one of their own.
QAccessibleInterface* RoleFor(const QString&, QObject* object) {
  if (auto* window = qobject_cast<MuligheterWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);  // named by its title
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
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
