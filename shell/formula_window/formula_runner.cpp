#include "shell/formula_window/formula_runner.h"

#include <QMetaObject>

#include "formula/evaluation_cancel.h"

namespace nubra {

FormulaRunner::FormulaRunner(Done done, QObject* parent) : QObject(parent), m_done(std::move(done)) {}

FormulaRunner::~FormulaRunner() {
    for (const auto& job : m_jobs) job->stop = true;
    for (const auto& job : m_jobs) job->worker.join();
}

void FormulaRunner::Start(std::string raw, const FormulaSettings& settings) {
    Cancel();
    auto job = std::make_unique<Job>();
    Job* started = job.get();
    m_jobs.push_back(std::move(job));
    m_current = started;
    // The job outlives its worker (the runner joins before letting it go), and the queued
    // call cannot outlive the runner: its destructor joins every worker first.
    started->worker = std::thread([this, started, raw = std::move(raw), settings] {
        FormulaOutcome outcome;
        {
            EvaluationCancelScope watch(started->stop);
            outcome = CalculateFormula(raw, settings);
        }
        QMetaObject::invokeMethod(
            this, [this, started, outcome = std::move(outcome)] { Finished(started, outcome); }, Qt::QueuedConnection);
    });
}

bool FormulaRunner::Cancel() {
    if (m_current == nullptr) return false;
    m_current->stop = true;
    m_current = nullptr;
    return true;
}

void FormulaRunner::Finished(Job* job, const FormulaOutcome& outcome) {
    const bool wanted = job == m_current && !job->stop;
    if (wanted) m_current = nullptr;
    Reap(job);
    if (wanted) m_done(outcome);
}

void FormulaRunner::Reap(Job* job) {
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (it->get() != job) continue;
        (*it)->worker.join();  // it has posted its result: the thread is ending
        m_jobs.erase(it);
        return;
    }
}

}  // namespace nubra
