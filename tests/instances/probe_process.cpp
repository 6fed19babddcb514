#include "tests/instances/probe_process.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace nubra::testing {

ProbeProcess::ProbeProcess(const QString& program, const QProcessEnvironment& environment) {
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {});
    m_process.waitForStarted(10000);
}

ProbeProcess::~ProbeProcess() {
    if (m_process.state() != QProcess::NotRunning) Kill();
}

bool ProbeProcess::ReadMoreLines(int boundMilliseconds) {
    if (!m_process.canReadLine() && !m_process.waitForReadyRead(boundMilliseconds)) return false;
    while (m_process.canReadLine()) {
        m_lines.push_back(m_process.readLine().trimmed().toStdString());
    }
    return true;
}

bool ProbeProcess::WaitForLine(const std::string& line, int boundMilliseconds) {
    QDeadlineTimer deadline(boundMilliseconds);
    for (;;) {
        const auto seen =
            static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
        if (seen > m_matched[line]) {
            ++m_matched[line];
            return true;
        }
        if (deadline.hasExpired() || !ReadMoreLines(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
}

std::string ProbeProcess::WaitUntilListening() {
    if (!WaitForLine("listening")) return {};
    for (const std::string& line : m_lines) {
        if (line == "role main") return "main";
        if (line == "role child") return "child";
    }
    return {};
}

void ProbeProcess::Send(const std::string& command) {
    m_process.write(QByteArray::fromStdString(command + "\n"));
    m_process.waitForBytesWritten(10000);
}

bool ProbeProcess::WaitForCleanExit(int boundMilliseconds) {
    if (!m_process.waitForFinished(boundMilliseconds)) return false;
    while (m_process.canReadLine()) m_lines.push_back(m_process.readLine().trimmed().toStdString());
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void ProbeProcess::Kill() {
    m_process.kill();
    m_process.waitForFinished(10000);
}

std::string ProbeProcess::Output() const {
    std::string all;
    for (const std::string& line : m_lines) all += line + "\n";
    return all;
}

}  // namespace nubra::testing
