// Times whole processes from start to exit, the commands taking turns so that a change in the
// machine's load falls on all of them alike. Prints for each command the median wall time
// (spawn to reaping) and the median processor time the process used (user + system, which
// other work on a busy machine does not inflate), and their distance from the first
// command's medians.
//
//   nubra_bench_process_start RUNS -- COMMAND [ARGS...] -- COMMAND [ARGS...] ...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Command = std::vector<char*>;  // argv, ending in nullptr

std::vector<Command> SplitCommands(int argc, char** argv) {
    std::vector<Command> commands;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            commands.emplace_back();
        } else if (!commands.empty()) {
            commands.back().push_back(argv[i]);
        }
    }
    std::erase_if(commands, [](const Command& c) { return c.empty(); });
    for (Command& c : commands) c.push_back(nullptr);
    return commands;
}

struct Timing {
    double wallUs = -1;  // negative when the command could not be started or failed
    double cpuUs = 0;
};

double Microseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); }

double NowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// One run with the command's output sent to /dev/null.
Timing RunOnce(const Command& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double start = NowMicroseconds();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, command[0], &actions, nullptr, command.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Timing timing;
    if (rc != 0) return timing;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double elapsed = NowMicroseconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return timing;
    timing.wallUs = elapsed;
    timing.cpuUs = Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime);
    return timing;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Describe(const Command& command) {
    std::string text;
    for (char* const* a = command.data(); *a != nullptr; ++a) text += (text.empty() ? "" : " ") + std::string(*a);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::vector<Command> commands = SplitCommands(argc, argv);
    if (runs <= 0 || commands.empty()) {
        std::fprintf(stderr, "usage: %s RUNS -- COMMAND [ARGS...] [-- COMMAND [ARGS...]]...\n", argv[0]);
        return 2;
    }
    std::vector<std::vector<double>> wall(commands.size());
    std::vector<std::vector<double>> cpu(commands.size());
    for (int r = 0; r < runs; ++r) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Timing timing = RunOnce(commands[c]);
            if (timing.wallUs < 0) {
                std::fprintf(stderr, "failed: %s\n", Describe(commands[c]).c_str());
                return 1;
            }
            wall[c].push_back(timing.wallUs);
            cpu[c].push_back(timing.cpuUs);
        }
    }
    std::printf("%d runs each, medians in microseconds\n", runs);
    std::printf("%10s %10s %10s %10s  command\n", "wall", "vs first", "cpu", "vs first");
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const double w = Median(wall[c]);
        const double p = Median(cpu[c]);
        std::printf("%10.1f %+10.1f %10.1f %+10.1f  %s\n", w, w - Median(wall[0]), p, p - Median(cpu[0]),
                    Describe(commands[c]).c_str());
    }
    return 0;
}
