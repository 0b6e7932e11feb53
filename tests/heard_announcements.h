// Listens to the window's announcements as a screen reader follows them, for the tests.
#pragma once

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QtTest>
#include <utility>

// Every announcement the window makes while this lives, as a screen reader follows it: the
// window's notification appears, named by its words.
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
      words_.append(QAccessible::queryAccessibleInterface(notification_)->text(QAccessible::Name));
    return false;
  }

 private:
  QWidget* notification_ = nullptr;
  QStringList words_;
};
