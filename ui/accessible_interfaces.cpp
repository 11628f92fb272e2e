#include "ui/accessible_interfaces.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>

#include "ui/announcement.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/picture.h"

namespace brixo {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Named by its caption unless given an accessible name.
template <class Control>
class CaptionNamed : public QAccessibleWidget {
public:
    CaptionNamed(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->Caption();
        return QAccessibleWidget::text(text);
    }

protected:
    Control* control() const { return static_cast<Control*>(widget()); }
};

class AccessibleLabel final : public CaptionNamed<AutoSizeLabel> {
public:
    explicit AccessibleLabel(AutoSizeLabel* label) : CaptionNamed(label, QAccessible::StaticText) {}

    // A blank holds a place in the layout and has nothing to read.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->Caption().isEmpty())
            state.invisible = true;
        return state;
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
    AutoSizeLabel* label() const { return control(); }
};

bool IsBlank(const QWidget* widget)
{
    const auto* label = qobject_cast<const AutoSizeLabel*>(widget);
    return label && label->Caption().isEmpty();
}

// A group box labels the controls in it by its caption, all but the blanks.
class AccessiblePanel final : public CaptionNamed<GroupBox> {
public:
    explicit AccessiblePanel(GroupBox* box) : CaptionNamed(box, QAccessible::Grouping) {}

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled) || box()->Caption().isEmpty())
            return relations;
        for (QWidget* control : box()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow() || IsBlank(control))
                continue;
            if (QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(control))
                relations.append({labelled, QAccessible::Labelled});
        }
        return relations;
    }

private:
    GroupBox* box() const { return control(); }
};

// The help and about windows share a title and are told apart by their
// descriptions; either is modal while it is shown over the main window.
class AccessibleDialog final : public QAccessibleWidget {
public:
    explicit AccessibleDialog(FixedSizeWindow* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

// A text field's viewport and a message box's row of buttons pass their focus
// on to a widget of their own, and Qt reads them as focused with it: a screen
// reader would hear the focus twice.
class AccessibleFocusProxy final : public QAccessibleWidget {
public:
    AccessibleFocusProxy(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }
};

bool IsViewport(const QObject* object)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(object->parent());
    return area && area->viewport() == object;
}

QAccessibleInterface* Interface(const QString& /*className*/, QObject* object)
{
    if (auto* window = qobject_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* window = qobject_cast<FixedSizeWindow*>(object))
        return new AccessibleDialog(window);
    if (auto* label = qobject_cast<AutoSizeLabel*>(object))
        return new AccessibleLabel(label);
    if (auto* box = qobject_cast<GroupBox*>(object))
        return new AccessiblePanel(box);
    if (object && object->isWidgetType() && IsViewport(object))
        return new AccessibleFocusProxy(static_cast<QWidget*>(object), QAccessible::Client);
    if (auto* buttons = qobject_cast<QDialogButtonBox*>(object))
        return new AccessibleFocusProxy(buttons, QAccessible::Grouping);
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
