// nubra-cli: the calculator engine, its tape and the formula calculator without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/formula_command.h"
#include "cli/keys_command.h"

namespace {

constexpr const char* kUsage =
    "usage: nubra-cli keys [OPTIONS] [--] KEY...\n"
    "       nubra-cli formula [OPTIONS] [--] EXPRESSION\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string& command = args.front();
    const std::span<const std::string> rest(args.begin() + 1, args.end());
    if (command == "keys") return nubra::cli::RunKeysCommand(rest, std::cout, std::cerr);
    if (command == "formula") return nubra::cli::RunFormulaCommand(rest, std::cout, std::cerr);
    std::cerr << "nubra-cli: unknown command '" << command << "'\n" << kUsage;
    return 2;
}
