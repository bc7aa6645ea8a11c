/*
 * Supplies RadioData's default clock from the system's local time.
 */
#include "shared/radio_data.h"

namespace vq {

LocalTime system_local_time() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime t;
    // tm counts years from 1900 and months from 0.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    return t;
}

}  // namespace vq
