#pragma once
// The program entry: start-up, the event loop and the end. Exit code 0 after a
// normal end, 1 when a window cannot be constructed.
namespace brixo {

int Brixo(int argc, char** argv);

}  // namespace brixo
