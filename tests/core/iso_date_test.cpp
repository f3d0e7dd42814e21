/*
 * Checks that parse_iso_date accepts exactly six ISO 8601 forms, the calendar date and the week
 * date with and without a weekday, each extended or basic, and nothing else. Each case is run as
 * its own parameterised test, so one failing text does not hide the rest. A second test pins the
 * day-number count that streaks and the daily lesson rely on, and its round trip back to a date.
 */
#include "progress/iso_date.hpp"

#include <gtest/gtest.h>

namespace kelvara {
namespace {

// One parse case: the text and the date it must give, or nullopt when it must be refused.
struct DateCase {
    const char* text;
    std::optional<Date> expected;
};

// Found by GoogleTest through argument lookup, so a failing case is shown by its text rather than
// as raw bytes.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class IsoDateReader : public ::testing::TestWithParam<DateCase> {};

TEST_P(IsoDateReader, ReadsOnlyTheSixIsoForms) {
    const auto& [text, expected] = GetParam();
    EXPECT_EQ(parse_iso_date(text), expected) << text;
}

// A week date without a weekday means that week's Monday (2025-W11 is 2025-03-10, 2026-W53 is
// 2026-12-28). Week numbers and weekdays are checked against the year itself, and a week date that
// would land outside years 1 to 9999, such as 9999-W52-6, is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, IsoDateReader,
    ::testing::Values(DateCase{"2025-03-10", Date{2025, 3, 10}}, DateCase{"20250310", Date{2025, 3, 10}},
                      DateCase{"2025-W11-1", Date{2025, 3, 10}}, DateCase{"2025W111", Date{2025, 3, 10}},
                      DateCase{"2025-W11", Date{2025, 3, 10}}, DateCase{"2025W11", Date{2025, 3, 10}},
                      DateCase{"2025-W11-7", Date{2025, 3, 16}},
                      // Week 1 of 2025 starts in 2024; week 53 exists only in some years.
                      DateCase{"2025-W01-1", Date{2024, 12, 30}}, DateCase{"2020-W53-5", Date{2021, 1, 1}},
                      DateCase{"2026-W53", Date{2026, 12, 28}}, DateCase{"2025-W53", std::nullopt},
                      DateCase{"2024-W53-1", std::nullopt}, DateCase{"2025-W00", std::nullopt},
                      DateCase{"2025-W11-0", std::nullopt}, DateCase{"2025-W11-8", std::nullopt},
                      // Leap years and month lengths.
                      DateCase{"2024-02-29", Date{2024, 2, 29}}, DateCase{"2025-02-29", std::nullopt},
                      DateCase{"1900-02-29", std::nullopt}, DateCase{"2000-02-29", Date{2000, 2, 29}},
                      DateCase{"2025-02-30", std::nullopt}, DateCase{"2025-04-31", std::nullopt},
                      DateCase{"2025-13-01", std::nullopt}, DateCase{"2025-00-10", std::nullopt},
                      DateCase{"2025-03-00", std::nullopt},
                      // Years 0001 to 9999 only, also where a week date would leave them.
                      DateCase{"0001-01-01", Date{1, 1, 1}}, DateCase{"9999-12-31", Date{9999, 12, 31}},
                      DateCase{"0000-01-01", std::nullopt}, DateCase{"0001-W01-1", Date{1, 1, 1}},
                      DateCase{"9999-W52-5", Date{9999, 12, 31}}, DateCase{"9999-W52-6", std::nullopt},
                      // Anything else is not a date.
                      DateCase{"2025-3-10", std::nullopt}, DateCase{"2025-03-1", std::nullopt},
                      DateCase{" 2025-03-10", std::nullopt}, DateCase{"2025-03-10 ", std::nullopt},
                      DateCase{"2025-03-10T10:00", std::nullopt}, DateCase{"2025-0310", std::nullopt},
                      DateCase{"202503-10", std::nullopt}, DateCase{"2025-W111", std::nullopt},
                      DateCase{"2025W11-1", std::nullopt}, DateCase{"2025-w11-1", std::nullopt},
                      DateCase{"20250310xx", std::nullopt}, DateCase{"+2025-03-10", std::nullopt},
                      DateCase{"2025-03", std::nullopt}, DateCase{"", std::nullopt},
                      DateCase{"\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa5-03-10", std::nullopt}));

// Day 1 is 0001-01-01. The gap from 2024-01-01 to 2025-01-01 is 366 because 2024 is a leap year,
// and 739252 + 31 + 28 + 9 gives 739320 for 2025-03-10, a Monday, so iso_weekday returns 1.
TEST(DayNumber, CountsFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ(day_number(Date{1, 1, 1}), 1);
    EXPECT_EQ(day_number(Date{2024, 1, 1}), 738886);
    EXPECT_EQ(day_number(Date{2025, 1, 1}), 739252);
    EXPECT_EQ(day_number(Date{2025, 3, 10}), 739320);
    EXPECT_EQ(iso_weekday(Date{2025, 3, 10}), 1);
    for (const Date date : {Date{1, 1, 1}, Date{2024, 2, 29}, Date{2024, 12, 31}, Date{9999, 12, 31}}) {
        EXPECT_EQ(date_from_day_number(day_number(date)), date);
    }
    // to_iso_text pads the year to four digits and month and day to two, so years below 1000 still
    // read back.
    EXPECT_EQ(to_iso_text(Date{7, 3, 9}), "0007-03-09");
}

}  // namespace
}  // namespace kelvara
