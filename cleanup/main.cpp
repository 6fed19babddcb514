// nubraCleanup: removes the calculator's data folder from every user account. No arguments,
// no window, no messages; always exit code 0.
#include "cleanup/cleanup_targets.h"

int main() {
    nubra::RunCleanup(nubra::CleanupInputsFromSystem());
    return 0;
}
