// nubra-cli: the calculator engine, its tape and the formula calculator without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/nubra_cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return nubra::cli::RunNubraCli(args, std::cout, std::cerr);
}
