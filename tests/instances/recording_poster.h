// A poster that finds only the titles it is told run, and remembers every attempt.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/instances/instance_poster.h"

namespace nubra::testing {

class RecordingPoster final : public InstancePoster {
public:
    explicit RecordingPoster(std::set<std::string> running = {}) : m_running(std::move(running)) {}

    bool Post(std::string_view title, InstanceRequest request) override {
        m_attempts.emplace_back(std::string(title), request);
        return m_running.contains(std::string(title));
    }

    const std::vector<std::pair<std::string, InstanceRequest>>& Attempts() const {
        return m_attempts;
    }
    std::vector<std::string> TitlesTried() const {
        std::vector<std::string> titles;
        for (const auto& attempt : m_attempts) titles.push_back(attempt.first);
        return titles;
    }

private:
    std::set<std::string> m_running;
    std::vector<std::pair<std::string, InstanceRequest>> m_attempts;
};

}  // namespace nubra::testing
