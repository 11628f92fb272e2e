#include "ui/text_area.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "ui/typing_keys.h"
#include "ui/utf8_text.h"

namespace brixo {

namespace {
constexpr int TextMargin = 2;
}

void TextArea::keyPressEvent(QKeyEvent* event)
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

TextArea* NewTextArea(const TextAreaDesign& design, QWidget* parent)
{
    auto* area = new TextArea(parent);
    area->setObjectName(FromUtf8(design.name));
    area->setGeometry(design.geometry);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The design's text sits close to the sunken border; Qt's default margin is 4 pixels.
    area->document()->setDocumentMargin(TextMargin);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setTabChangesFocus(true);
    area->setVerticalScrollBarPolicy(design.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    const qsizetype held = document()->characterCount() - 1 - textCursor().selectedText().size();
    QString text = source->text();
    if (held + text.size() <= TextLength) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    text.truncate(std::max<qsizetype>(0, TextLength - held));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    QMimeData cut;
    cut.setText(text);
    QPlainTextEdit::insertFromMimeData(&cut);
}

}  // namespace brixo
