// One running instance_probe, driven through its stdin and read through its stdout lines.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <string>
#include <vector>

namespace nubra::testing {

class ProbeProcess {
public:
    ProbeProcess(const QString& program, const QProcessEnvironment& environment);
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // Waits, within the bound, until the probe has written this exact line once more than
    // the earlier waits for the same line have matched; other lines may come in between.
    bool WaitForLine(const std::string& line, int boundMilliseconds = 10000);
    // Waits until the probe is listening and tells its role: "main" or "child" (empty when
    // it did not get that far).
    std::string WaitUntilListening();
    void Send(const std::string& command);
    // True when the process ended by itself within the bound, with exit code 0.
    bool WaitForCleanExit(int boundMilliseconds = 10000);
    void Kill();
    // The process id while it runs; 0 once it has ended.
    qint64 Pid() const { return m_process.processId(); }
    std::string Output() const;

private:
    bool ReadMoreLines(int boundMilliseconds);

    QProcess m_process;
    std::vector<std::string> m_lines;
    std::map<std::string, std::size_t> m_matched;
};

}  // namespace nubra::testing
