// Listens to the window's announcements as a screen reader follows them, for the tests.
#pragma once

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QTest>
#include <utility>

// Every announcement the window makes while this lives, as a screen reader follows it: the
// window's notification appears, labelled by its words inside it.
class HeardAnnouncements : public QObject {
 public:
  explicit HeardAnnouncements(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>())
      if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification) {
        QVERIFY2(!notification_, "one notification");
        notification_ = child;
      }
    QVERIFY2(notification_, "a notification");
    notification_->installEventFilter(this);
  }

  // What was announced since last asked.
  QStringList Take() { return std::exchange(words_, {}); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show)
      words_.append(Words(QAccessible::queryAccessibleInterface(notification_)));
    return false;
  }

  // The text of the label that the notification names as its own, as Orca reads it; nothing
  // when it has none.
  static QString Words(QAccessibleInterface* notification) {
    for (const auto& [label, relation] : notification->relations(QAccessible::Label))
      if (QAccessibleTextInterface* text = label->textInterface())
        return text->text(0, text->characterCount());
    return {};
  }

 private:
  QWidget* notification_ = nullptr;
  QStringList words_;
};
