// Runs the formula window's calculations on a worker thread, so a long evaluation never
// holds up the window. One calculation counts at a time: starting another, Cancel and the
// runner's end stop the one running (the evaluation watches a stop flag) and drop its
// result. Results come back on the window's thread through a queued call; the worker
// touches no widget.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>

#include "formula/formula_calculation.h"

namespace nubra {

class FormulaRunner : public QObject {
public:
    using Done = std::function<void(const FormulaOutcome&)>;

    // `done` is called on this object's thread for every calculation that was not stopped.
    explicit FormulaRunner(Done done, QObject* parent = nullptr);
    // Stops what runs and waits for the workers, which end at their next group.
    ~FormulaRunner() override;

    void Start(std::string raw, const FormulaSettings& settings);
    // Stops the running calculation; its result never arrives. False when none ran.
    bool Cancel();
    bool Busy() const { return m_current != nullptr; }

private:
    struct Job {
        std::atomic<bool> stop{false};
        std::thread worker;
    };

    void Finished(Job* job, const FormulaOutcome& outcome);
    void Reap(Job* job);

    Done m_done;
    std::list<std::unique_ptr<Job>> m_jobs;  // running or stopped, until their worker is joined
    Job* m_current = nullptr;
};

}  // namespace nubra
