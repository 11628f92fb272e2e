/*
 * Passes the command line to Brixo and returns its exit code.
 */
#include "app/brixo.h"

int main(int argc, char** argv)
{
    return brixo::Brixo(argc, argv);
}
