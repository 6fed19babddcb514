#include "platform/date_text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace nubra {
namespace {

std::tm MakeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(DateText, FixedWidthFields) {
    EXPECT_EQ(DateTimeText(MakeTime(2024, 3, 5, 7, 8, 9)), "2024/03/05 07:08:09");
    EXPECT_EQ(DateTimeText(MakeTime(1999, 12, 31, 23, 59, 59)), "1999/12/31 23:59:59");
    EXPECT_EQ(DateTimeText(MakeTime(2000, 1, 1, 0, 0, 0)), "2000/01/01 00:00:00");
}

std::string LocalText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return DateTimeText(local);
}

TEST(DateText, CurrentIsTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    const std::string now = CurrentDateTimeText();
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(now.size(), 19u);
    EXPECT_TRUE(now == LocalText(before) || now == LocalText(after)) << now;
}

}  // namespace
}  // namespace nubra
