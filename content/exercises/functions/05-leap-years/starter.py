# Write is_leap_year(year) and days_in_year(year) here; days_in_year() uses is_leap_year().
