// The ISO date reader: never crashes, accepts only real dates of years 1 to 9999, and every date it
// accepts survives the round trip through its day number and its YYYY-MM-DD text.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/iso_date.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = kelvara::parse_iso_date(text);
    if (!date) {
        return 0;
    }
    if (date->year < 1 || date->year > 9999 || date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > kelvara::days_in_month(date->year, date->month)) {
        std::abort();
    }
    if (kelvara::date_from_day_number(kelvara::day_number(*date)) != *date ||
        kelvara::parse_iso_date(kelvara::to_iso_text(*date)) != date) {
        std::abort();
    }
    return 0;
}
