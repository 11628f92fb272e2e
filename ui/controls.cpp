#include "controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

#include "accessible_texts.h"
#include "typing_keys.h"

namespace {
constexpr int kGroupCaptionLeft = 8;

struct FieldEnd {
    QKeySequence::StandardKey key;
    bool start;
    bool select;
};

constexpr FieldEnd kFieldEnds[] = {
    {QKeySequence::MoveToStartOfDocument, true, false},
    {QKeySequence::SelectStartOfDocument, true, true},
    {QKeySequence::MoveToEndOfDocument, false, false},
    {QKeySequence::SelectEndOfDocument, false, true},
};

QString WithoutMnemonic(const QString& caption)
{
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

QString FromMnemonicText(const QString& text)
{
    return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    AutoSize();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AutoSize();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AutoSize();
}

void TLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::selectionChanged, this, &TEdit::HideSelectionWhileInactive);
}

void TEdit::SetColour(const QColor& colour)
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
void TEdit::HideSelectionWhileInactive()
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

void TEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    const bool firstFocusOfWindow = reason == Qt::ActiveWindowFocusReason && !hadFocus_;
    hadFocus_ = true;
    QLineEdit::focusInEvent(event);
    if (byKeyboard || firstFocusOfWindow)
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event)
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

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsCommandChord(*event)) {
        event->ignore();
        return;
    }
    // Qt's line edit leaves Ctrl+Home and Ctrl+End (with or without Shift)
    // alone; in a field of one line they go to its start and its end.
    for (const FieldEnd& fieldEnd : kFieldEnds) {
        if (event->matches(fieldEnd.key)) {
            fieldEnd.start ? home(fieldEnd.select) : end(fieldEnd.select);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TGroupBox::paintEvent(QPaintEvent* /*event*/)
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

    const QString caption = ControlCaption(this);
    if (caption.isEmpty())
        return;
    const QRect captionRect(kGroupCaptionLeft, 0, metrics.horizontalAdvance(caption), lineHeight);
    // The design face puts its letter spacing in front of the glyphs, so the
    // last letter would touch the frame line without a pixel of room each side.
    painter.fillRect(captionRect.adjusted(-1, 0, 1, 0), palette().brush(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

void SetControlCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<TLabel*>(control))
        label->SetCaption(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(WithoutMnemonic(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(WithoutMnemonic(caption));
    PassOnCaption(control, caption);
}

QString ControlCaption(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return FromMnemonicText(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return FromMnemonicText(group->title());
    return {};
}
