#pragma once
// The control kinds of the design tables, with the behaviour the windows were
// designed for where Qt's widgets differ. A label, a push button and a group box
// have a caption: an observable property, as a menu item's is.
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "design/main_window_design.h"

namespace brixo {

// One line of left-aligned text that sizes itself to its text and keeps its
// left edge; an empty label measures as one blank.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Controls whose captions label this one for assistive technology.
    void AddLabel(QWidget* caption) { labels_.append(caption); }
    QList<QWidget*> Labels() const;

signals:
    void CaptionChanged(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AutoSize();

    QList<QPointer<QWidget>> labels_;
};

// A single-line field of at most FieldLength characters: what is typed or
// pasted beyond is cut. Focus arriving by the keyboard or as the window's first
// focus selects the whole text; a mouse click leaves the caret where it was
// clicked; the selection is not shown without the focus, and the menu bar
// taking the keyboard keeps it. A chord with Alt or Ctrl other than an editing
// shortcut types nothing.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    // Qt's own bound, far beyond the longest number whose digits can still
    // change the value read; painting a field costs time in proportion to its text.
    static constexpr int FieldLength = brixo::design::FieldLength;

    explicit EditField(QWidget* parent);
    // Background of the field; text stays in the window-text colour.
    void SetColour(const QColor& colour);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HideSelectionWhileInactive();

    bool hadFocus_ = false;
    QColor colour_;
};

// A push button that Enter presses as well as Space when it has the focus (Qt
// leaves Enter to default buttons, and no button here is a default button).
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);
    // "&" is shown as it is.
    QString Caption() const;
    void SetCaption(const QString& caption);

signals:
    void CaptionChanged(const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An etched frame whose top line runs half a text line less one below the top
// edge, with the caption 8 pixels in from the left over that line, on the box's
// own colour. Children are placed from the outer top-left corner.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent);
    // "&" is shown as it is.
    QString Caption() const;
    void SetCaption(const QString& caption);

signals:
    void CaptionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The caption of any of the kinds above; empty for another widget.
QString ControlCaption(const QWidget* control);

}  // namespace brixo
