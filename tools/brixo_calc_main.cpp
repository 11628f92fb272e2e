/*
 * Passes the arguments after the program's name, the standard streams and the system's number
 * format to RunBrixoCalc, whose result becomes the exit status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "lang/system_number_format.h"
#include "tools/run_brixo_calc.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return brixo::RunBrixoCalc(args, std::cin, std::cout, std::cerr, brixo::SystemNumberFormat());
}
