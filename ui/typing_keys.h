#pragma once
// Keys held down with Alt, Ctrl or Meta are commands, not typing. The text
// fields take the editing shortcuts among them and drop the rest, so a chord
// that no menu answers inserts nothing.
class QKeyEvent;

namespace brixo {

// Alt, Ctrl or Meta is held and the key is none of copy, cut, paste, select
// all, undo, Home, End or an arrow.
bool IsCommandChord(const QKeyEvent& event);

}  // namespace brixo
