#include "formula/evaluation_cancel.h"

namespace nubra {
namespace {

thread_local const std::atomic<bool>* t_cancelFlag = nullptr;

}  // namespace

EvaluationCancelScope::EvaluationCancelScope(const std::atomic<bool>& flag) : m_previous(t_cancelFlag) {
    t_cancelFlag = &flag;
}

EvaluationCancelScope::~EvaluationCancelScope() { t_cancelFlag = m_previous; }

bool EvaluationCancelled() { return t_cancelFlag != nullptr && t_cancelFlag->load(std::memory_order_relaxed); }

}  // namespace nubra
