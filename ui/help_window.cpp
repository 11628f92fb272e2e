#include "ui/help_window.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include "design/main_window_design.h"
#include "lang/help_text.h"
#include "ui/design_geometry.h"
#include "ui/text_area.h"
#include "x11/frame_extents.h"

namespace brixo {

namespace {
using brixo::design::DialogControl;
// Enough for a few rows and the scroll bar's arrows.
constexpr int LeastHeight = 100;

// A line of hyphen-minus characters between two sections.
bool IsSeparator(const QString& line)
{
    const QString dashes = line.trimmed();
    return dashes.size() >= 100 && dashes.count(QLatin1Char('-')) == dashes.size();
}

// Room kept free on a separator's row for the caret.
constexpr qreal CaretRoom = 2.0;
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : FixedSizeWindow(brixo::design::Row(brixo::design::Window::Help), parent),
      helpText(NewTextArea(
          {brixo::design::Row(DialogControl::HelpText).designName, GeometryOf(DialogControl::HelpText), true},
          Client()))
{
    helpText->setFocus();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    if (!fitted_) {
        fitted_ = true;
        // Filled here rather than at creation: the first frame does not wait for it.
        helpText->setPlainText(QString::fromStdString(brixo::HelpText()));
        FitScreenHeight();
    }
    FixedSizeWindow::showEvent(event);
    if (!separatorsFitted_) {
        separatorsFitted_ = true;
        FitSeparatorsToRow();
    }
}

// A glyph's advance is rounded to whole device pixels: scaled, the 132 dashes
// grow by up to a pixel each and wrap onto a second row. Their spacing is
// drawn in by what they are over, as a format the undo history does not hold.
void HelpWindow::FitSeparatorsToRow()
{
    const qreal room = helpText->viewport()->width() - 2 * helpText->document()->documentMargin() - CaretRoom;
    const QFontMetricsF metrics(helpText->font(), helpText->viewport());
    const bool undo = helpText->document()->isUndoRedoEnabled();
    helpText->document()->setUndoRedoEnabled(false);
    for (QTextBlock block = helpText->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (!IsSeparator(line))
            continue;
        const qreal width = metrics.horizontalAdvance(line);
        if (width <= room)
            continue;
        QTextCharFormat tighter;
        QFont font = helpText->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, (room - width) / line.size());
        tighter.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(tighter);
    }
    helpText->document()->setUndoRedoEnabled(undo);
}

void HelpWindow::FitScreenHeight()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || devicePixelRatioF() <= 1.0)
        return;
    // The window manager frames this window only once it is shown; the main
    // window, framed alike, tells the frame's height beforehand.
    const qreal ratio = devicePixelRatioF();
    int frameHeight = 0;
    if (const QWidget* framed = QApplication::activeWindow()) {
        const std::optional<QMargins> frame = FrameExtents(framed);
        frameHeight = frame ? frame->top() + frame->bottom()
                            : qRound((framed->frameGeometry().height() - framed->geometry().height()) * ratio);
    }
    // In device pixels, rounded down, less the step between the places Qt can
    // put a window on at this scale: a window a pixel taller than the room
    // between two of them could not be wholly on the screen.
    const int step = int(std::ceil(ratio)) - 1;
    int room = int((qRound(screen->availableGeometry().height() * ratio) - frameHeight - step) / ratio);
    // A height of whole device pixels where a few pixels less give one: with
    // half a pixel over, the scroll bar's lower arrow loses its bottom row.
    for (int less = 0; less < 4; ++less) {
        const qreal device = (room - less) * ratio;
        if (std::abs(device - std::round(device)) < 0.01) {
            room -= less;
            break;
        }
    }
    if (room >= GeometryOf(DialogControl::HelpText).height())
        return;
    const int height = std::max(room, LeastHeight);
    Client()->setFixedHeight(height);
    helpText->resize(helpText->width(), height);
    layout()->activate();
}

}  // namespace brixo
