#pragma once
// The program entry: start-up, the event loop and the end. Exit code 0 after a
// normal end, 1 when there is no graphical display or a window cannot be
// constructed.
class QApplication;

namespace brixo {

int Brixo(int argc, char** argv);

// The first step of start-up, before any window exists: the title, the icon,
// the design look, the windows' reading by assistive technology, ReportError
// as the report of the windows' failures, and the end of the session.
void SetUpApplication(QApplication& application);

}  // namespace brixo
