#include "ui/accessible_interfaces.h"

#include <QAccessibleWidget>

#include "ui/announcement.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/picture.h"

namespace brixo {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

class AccessibleLabel final : public QAccessibleWidget {
public:
    explicit AccessibleLabel(AutoSizeLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->Caption();
        return QAccessibleWidget::text(text);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        if (label()->Caption().isEmpty())
            return {};
        Relations relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            for (QWidget* caption : label()->Labels())
                relations.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
        }
        const QWidget* parent = label()->parentWidget();
        if ((match & QAccessible::Labelled) && parent) {
            for (auto* value : parent->findChildren<AutoSizeLabel*>(Qt::FindDirectChildrenOnly)) {
                if (value->Labels().contains(label()))
                    relations.append({QAccessible::queryAccessibleInterface(value), QAccessible::Labelled});
            }
        }
        return relations;
    }

private:
    AutoSizeLabel* label() const { return static_cast<AutoSizeLabel*>(widget()); }
};

QAccessibleInterface* Interface(const QString& /*className*/, QObject* object)
{
    if (auto* window = qobject_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* window = qobject_cast<FixedSizeWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    if (auto* label = qobject_cast<AutoSizeLabel*>(object))
        return new AccessibleLabel(label);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return AccessibleAnnouncement(object);
}

}  // namespace

void UseAccessibleInterfaces()
{
    QAccessible::installFactory(Interface);
}

}  // namespace brixo
