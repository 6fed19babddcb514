// Stopping an evaluation from another thread. The formula window evaluates on a worker and
// stops it when the user presses Escape or closes the window; the evaluation looks at the
// flag before each parenthesised group and ends with kEvaluationCancelled once it is set.
#pragma once

#include <atomic>

namespace nubra {

// While alive, evaluations on this thread watch `flag`.
class EvaluationCancelScope {
public:
    explicit EvaluationCancelScope(const std::atomic<bool>& flag);
    ~EvaluationCancelScope();
    EvaluationCancelScope(const EvaluationCancelScope&) = delete;
    EvaluationCancelScope& operator=(const EvaluationCancelScope&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

// Whether the evaluation on this thread has been asked to stop.
bool EvaluationCancelled();

}  // namespace nubra
