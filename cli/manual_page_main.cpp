// Writes the manual page of nubra-cli at build time, from the tables its parsers read:
//   nubra-cli-manual OUTPUT VERSION
#include <fstream>
#include <iostream>

#include "cli/usage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nubra-cli-manual OUTPUT VERSION\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << nubra::cli::ManualPage(nubra::cli::GeneralUsage(), argv[2]);
    file.close();
    if (!file) {
        std::cerr << "nubra-cli-manual: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
