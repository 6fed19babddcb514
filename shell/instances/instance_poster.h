// Finding another instance by its main window's title and posting it a request. An instance
// is found when something answers under that title; posting does not wait for the request to
// be acted on.
#pragma once

#include <string_view>

#include "shell/instances/instance_message.h"

namespace nubra {

class InstancePoster {
public:
    virtual ~InstancePoster() = default;
    // False when no instance of this user answers under the title.
    virtual bool Post(std::string_view title, InstanceRequest request) = 0;
};

}  // namespace nubra
