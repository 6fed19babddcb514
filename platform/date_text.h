// The date and time text of tape date lines and log headers: "2024/03/05 07:08:09", 19 bytes.
#pragma once

#include <ctime>
#include <string>

namespace nubra {

// "%04d/%02d/%02d %02d:%02d:%02d" of a broken-down time (tm_year counts from 1900, tm_mon
// from 0).
std::string DateTimeText(const std::tm& time);
// The same for the current local time.
std::string CurrentDateTimeText();

}  // namespace nubra
