// The yardstick for a command-line program's start: a C++ program that does nothing but
// write one line through the standard streams, linked like nubra-cli (dynamic libstdc++).
#include <iostream>

int main() {
    std::cout << "1\n";
    return 0;
}
