#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvara {

// A calendar date of the proleptic Gregorian calendar, years 1 to 9999.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;
};

// Day number where 1 January of year 1 is day 1.
std::int64_t day_number(const Date& date);
Date date_from_day_number(std::int64_t number);
// 1 = Monday ... 7 = Sunday.
int iso_weekday(const Date& date);
bool is_leap_year(int year);
int days_in_month(int year, int month);

// Reads an ISO 8601 calendar or week date: YYYY-MM-DD, YYYYMMDD, YYYY-Www-D, YYYYWwwD, YYYY-Www and
// YYYYWww (the Monday of that week). Anything else, blanks and time parts included, is not a date.
std::optional<Date> parse_iso_date(std::string_view text);
inline bool is_iso_date(std::string_view text) {
    return parse_iso_date(text).has_value();
}

// "YYYY-MM-DD".
std::string to_iso_text(const Date& date);

// Today's date on the local calendar.
Date local_today();

}  // namespace kelvara
