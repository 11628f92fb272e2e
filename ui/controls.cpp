#include "ui/controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/typing_keys.h"

namespace brixo {

namespace {
constexpr int GroupCaptionLeft = 8;

struct FieldEnd {
    QKeySequence::StandardKey key;
    bool start;
    bool select;
};

// clang-format off
constexpr FieldEnd FieldEnds[] = {
    {QKeySequence::MoveToStartOfDocument, true, false},
    {QKeySequence::SelectStartOfDocument, true, true},
    {QKeySequence::MoveToEndOfDocument, false, false},
    {QKeySequence::SelectEndOfDocument, false, true},
};
// clang-format on

QString WithoutMnemonic(const QString& caption)
{
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

QString FromMnemonicText(const QString& text)
{
    return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
}  // namespace

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    AutoSize();
}

void AutoSizeLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AutoSize();
    emit CaptionChanged(caption);
}

QList<QWidget*> AutoSizeLabel::Labels() const
{
    QList<QWidget*> labels;
    for (const QPointer<QWidget>& label : labels_) {
        if (label)
            labels.append(label);
    }
    return labels;
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AutoSize();
}

void AutoSizeLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

EditField::EditField(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(FieldLength);
    connect(this, &QLineEdit::selectionChanged, this, &EditField::HideSelectionWhileInactive);
}

void EditField::SetColour(const QColor& colour)
{
    colour_ = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    HideSelectionWhileInactive();
}

// A selection kept while the window is inactive stays invisible: drawn in the
// field's own colours. Only while there is one do the inactive colours differ
// from the active ones, because Qt repaints a field whose palette groups differ
// at every activation change of its window (an error report opening and
// closing), and a field holding megabytes of text takes a second to paint.
void EditField::HideSelectionWhileInactive()
{
    if (!colour_.isValid())
        return;
    QPalette colours = palette();
    const bool selection = hasSelectedText();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     selection ? colour_ : colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     selection ? QColor(Qt::black) : colours.color(QPalette::Active, QPalette::HighlightedText));
    if (colours != palette())
        setPalette(colours);
}

void EditField::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    const bool firstFocusOfWindow = reason == Qt::ActiveWindowFocusReason && !hadFocus_;
    hadFocus_ = true;
    QLineEdit::focusInEvent(event);
    if (byKeyboard || firstFocusOfWindow)
        selectAll();
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    // Qt drops the selection when the menu bar takes the keyboard (Alt, or an
    // access key); the text typed after a menu command must still replace it,
    // as it does after a popup menu.
    if (event->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent keeping(event->type(), Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&keeping);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    if (IsCommandChord(*event)) {
        event->ignore();
        return;
    }
    // Qt's line edit leaves Ctrl+Home and Ctrl+End (with or without Shift)
    // alone; in a field of one line they go to its start and its end.
    for (const FieldEnd& fieldEnd : FieldEnds) {
        if (event->matches(fieldEnd.key)) {
            fieldEnd.start ? home(fieldEnd.select) : end(fieldEnd.select);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

QString PushButton::Caption() const
{
    return FromMnemonicText(text());
}

void PushButton::SetCaption(const QString& caption)
{
    setText(WithoutMnemonic(caption));
    emit CaptionChanged(caption);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QString GroupBox::Caption() const
{
    return FromMnemonicText(title());
}

void GroupBox::SetCaption(const QString& caption)
{
    setTitle(WithoutMnemonic(caption));
    emit CaptionChanged(caption);
}

void GroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height();
    const int frameTop = lineHeight / 2 - 1;

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, frameTop, width(), height() - frameTop);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);

    const QString caption = Caption();
    if (caption.isEmpty())
        return;
    const QRect captionRect(GroupCaptionLeft, 0, metrics.horizontalAdvance(caption), lineHeight);
    // The design face puts its letter spacing in front of the glyphs, so the
    // last letter would touch the frame line without a pixel of room each side.
    painter.fillRect(captionRect.adjusted(-1, 0, 1, 0), palette().brush(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

QString ControlCaption(const QWidget* control)
{
    if (auto* label = qobject_cast<const AutoSizeLabel*>(control))
        return label->Caption();
    if (auto* button = qobject_cast<const PushButton*>(control))
        return button->Caption();
    if (auto* group = qobject_cast<const GroupBox*>(control))
        return group->Caption();
    return {};
}

}  // namespace brixo
