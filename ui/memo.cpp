#include "memo.h"

#include <QKeyEvent>
#include <QTextDocument>

#include "typing_keys.h"

namespace {
constexpr int kTextMargin = 2;
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    if (IsCommandChord(*event)) {
        event->ignore();
        return;
    }
    // Focus moving has already been tried when a Tab gets here: the field is the
    // only tab stop, and the focus stays where it is.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

TMemo* NewMemo(const MemoDesign& design, QWidget* parent)
{
    auto* memo = new TMemo(parent);
    memo->setObjectName(QString::fromLatin1(design.name));
    memo->setGeometry(design.geometry);
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The design's text sits close to the sunken border; Qt's default margin is 4 pixels.
    memo->document()->setDocumentMargin(kTextMargin);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(design.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}
