/*
 * Tells commands from typing in three tests: a modifier must be held, the event must match no
 * editing shortcut, and its key must not be a passing one.
 */
#include "ui/typing_keys.h"

#include <algorithm>

#include <QKeyEvent>
#include <QKeySequence>

namespace brixo {

namespace {
constexpr QKeySequence::StandardKey EditingShortcuts[] = {
    QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Undo,
};

// The caret moves, and the modifiers themselves on their way down.
constexpr Qt::Key PassingKeys[] = {
    Qt::Key_Home, Qt::Key_End,   Qt::Key_Left,    Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
    Qt::Key_Alt,  Qt::Key_AltGr, Qt::Key_Control, Qt::Key_Meta,  Qt::Key_Shift,
};
}  // namespace

bool IsCommandChord(const QKeyEvent& event)
{
    // Shift is left out, so Shift+A is typing.
    if (!(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (std::ranges::any_of(EditingShortcuts, [&](auto shortcut) { return event.matches(shortcut); }))
        return false;
    // Only the key counts here, so Ctrl+Left and Alt+Left both pass.
    return std::ranges::find(PassingKeys, Qt::Key(event.key())) == std::end(PassingKeys);
}

}  // namespace brixo
