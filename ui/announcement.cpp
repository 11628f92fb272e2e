/*
 * Gives screen readers a text that no visible widget holds. Announce stores it and raises an
 * ObjectShow event on the Announcement; the interface that AccessibleAnnouncement creates for that
 * object then reads the name and visibility from it live, so it keeps no copy that could go stale.
 */
#include "ui/announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace brixo {

namespace {

class AccessibleNotification final : public QAccessibleObject {
public:
    explicit AccessibleNotification(Announcement* announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement()->Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? announcement()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Before the first announcement, or after an empty one, the notification counts as hidden.
        state.invisible = announcement()->Text().isEmpty();
        return state;
    }

private:
    Announcement* announcement() const { return static_cast<Announcement*>(object()); }
};

}  // namespace

Announcement::Announcement(QWidget* window) : QObject(window)
{}

QWidget* Announcement::Window() const
{
    // The cast relies on the constructor's QWidget parent; reparenting to another kind of object
    // would break it.
    return static_cast<QWidget*>(parent());
}

void Announcement::Announce(const QString& text)
{
    // Stored before the check, so Text() is current even while accessibility is inactive.
    text_ = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AccessibleAnnouncement(QObject* object)
{
    auto* announcement = qobject_cast<Announcement*>(object);
    return announcement ? new AccessibleNotification(announcement) : nullptr;
}

}  // namespace brixo
