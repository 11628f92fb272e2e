#pragma once
// TextArea: the multi-line text field of the help and about windows. Word wrap
// breaks after a blank where the line has one, elsewhere where it has none;
// Enter starts a new line; Tab and Shift+Tab move the focus and never insert a
// tab character, even when the field is its window's only tab stop; a chord
// with Alt or Ctrl other than an editing shortcut types nothing. A paste or a
// drop is cut where the whole text would pass TextLength characters.
#include <string_view>

#include <QPlainTextEdit>

#include "design/main_window_design.h"

namespace brixo {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    // Three times the help text; one line of megabytes takes minutes to wrap.
    static constexpr int TextLength = brixo::design::FieldLength;

    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

struct TextAreaDesign {
    std::string_view name;
    QRect geometry;
    bool verticalScrollBar;  // always shown when set; never a horizontal one
};

TextArea* NewTextArea(const TextAreaDesign& design, QWidget* parent);

}  // namespace brixo
