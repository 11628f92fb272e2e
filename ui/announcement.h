#pragma once
// Announcement: a text that a screen reader speaks without the focus moving to
// it. Qt before 6.8 has no announcement event; what AT-SPI readers speak
// unasked is a notification that starts showing, so the announcement is an
// accessible notification, outside the window's tree, that shows itself again
// with each new text. Qt reads it only if accessibility is active; otherwise
// Announce costs nothing.
#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace brixo {

class Announcement : public QObject {
    Q_OBJECT
public:
    // The notification belongs to the window, whose accessible child it reports to be.
    explicit Announcement(QWidget* window);

    void Announce(const QString& text);
    QString Text() const { return text_; }
    QWidget* Window() const;

private:
    QString text_;
};

// The accessible notification of an Announcement, for the interfaces' factory.
QAccessibleInterface* AccessibleAnnouncement(QObject* object);

}  // namespace brixo
