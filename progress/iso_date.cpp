/*
 * Converts between calendar dates, ISO week dates and a day number that counts 0001-01-01 as day
 * 1, and parses ISO 8601 date text in basic or extended form. Parsing reads the four-digit year,
 * then takes either the week-date branch or the calendar-date branch. Impossible dates give an
 * absent value rather than an exception. Week dates are resolved by finding the Monday of week 1
 * as a day number, stepping forward and converting back. to_iso_text writes the extended calendar
 * form, and local_today reads the clock in the local time zone.
 */
#include "progress/iso_date.hpp"

#include <cstdio>
#include <ctime>

namespace kelvara {

namespace {

// Four-digit parsing already keeps years at or below 9999, but week dates near either end can fall
// outside this range, which in_range catches.
constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // Moves January and February to the end of the previous year so that the leap day comes last;
    // 1970-01-01 becomes year 1969, day 306 of that shifted year, giving 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// 0001-01-01 is day 1; it lies this many days before 1970-01-01.
const std::int64_t EPOCH_OFFSET = 1 - days_from_civil(1, 1, 1);

// Reads exactly `count` digits from `pos`. It fails when the text is too short or holds a
// non-digit, and then leaves `value` partly built.
bool read_digits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

bool in_range(const Date& date) {
    return date.year >= MIN_YEAR && date.year <= MAX_YEAR;
}

std::optional<Date> calendar_date(int year, int month, int day) {
    if (year < MIN_YEAR || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) {
        return std::nullopt;
    }
    return Date{year, month, day};
}

// A year has 53 ISO weeks when it starts on a Thursday, or on a Wednesday in a leap year.
bool has_week_53(int year) {
    const int jan1 = iso_weekday(Date{year, 1, 1});
    return jan1 == 4 || (jan1 == 3 && is_leap_year(year));
}

std::optional<Date> week_date(int year, int week, int weekday) {
    if (year < MIN_YEAR || week < 1 || week > 53 || weekday < 1 || weekday > 7) {
        return std::nullopt;
    }
    if (week == 53 && !has_week_53(year)) {
        return std::nullopt;
    }
    // Week 1 is the week that holds 4 January.
    const Date jan4{year, 1, 4};
    // Steps back from 4 January to its Monday; when 4 January is a Sunday (weekday 7), week 1
    // starts six days earlier, on 29 December of the previous year.
    const std::int64_t week1_monday = day_number(jan4) - (iso_weekday(jan4) - 1);
    const std::int64_t number = week1_monday + (week - 1) * 7 + (weekday - 1);
    // Week 1 of year 1 can begin before day 1.
    if (number < 1) {
        return std::nullopt;
    }
    const Date date = date_from_day_number(number);
    // A late week of 9999 can end in the year 10000.
    if (!in_range(date)) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && is_leap_year(year)) {
        return 29;
    }
    // calendar_date checks that the month lies from 1 to 12 before calling this.
    return DAYS[month - 1];
}

std::int64_t day_number(const Date& date) {
    return days_from_civil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day)) +
           EPOCH_OFFSET;
}

Date date_from_day_number(std::int64_t number) {
    // Inverse of days_from_civil.
    std::int64_t z = number - EPOCH_OFFSET + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Day numbers of supported dates are at least 1, so the remainder is never negative; day 8 gives 7
// % 7 + 1 = 1, a Monday again.
int iso_weekday(const Date& date) {
    // Day 1 (1 January of year 1) was a Monday.
    return static_cast<int>((day_number(date) - 1) % 7) + 1;
}

std::optional<Date> parse_iso_date(std::string_view text) {
    int year = 0;
    if (!read_digits(text, 0, 4, year)) {
        return std::nullopt;
    }
    // A hyphen after the year selects the extended form, which then needs every separator:
    // "2024W053" and "2024-W05-3" parse, but "2024-W053" does not.
    const bool extended = text.size() > 4 && text[4] == '-';
    const std::size_t pos = extended ? 5 : 4;
    if (pos < text.size() && text[pos] == 'W') {
        int week = 0;
        if (!read_digits(text, pos + 1, 2, week)) {
            return std::nullopt;
        }
        const std::size_t after_week = pos + 3;
        if (text.size() == after_week) {
            // A week without a weekday stands for its Monday.
            return week_date(year, week, 1);
        }
        const std::size_t day_pos = extended ? after_week + 1 : after_week;
        if (extended && text[after_week] != '-') {
            return std::nullopt;
        }
        int weekday = 0;
        // The weekday is a single digit and must end the text.
        if (text.size() != day_pos + 1 || !read_digits(text, day_pos, 1, weekday)) {
            return std::nullopt;
        }
        return week_date(year, week, weekday);
    }
    int month = 0;
    int day = 0;
    if (extended) {
        if (text.size() != 10 || text[7] != '-' || !read_digits(text, 5, 2, month) ||
            !read_digits(text, 8, 2, day)) {
            return std::nullopt;
        }
    } else if (text.size() != 8 || !read_digits(text, 4, 2, month) || !read_digits(text, 6, 2, day)) {
        return std::nullopt;
    }
    return calendar_date(year, month, day);
}

std::string to_iso_text(const Date& date) {
    char buffer[16];
    // A year from 1 to 9999 fills 10 characters plus the terminator.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

Date local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The local time zone decides the date, so near midnight it can differ from the UTC date.
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace kelvara
