#pragma once
// The date rule of every date field: MM/DD/YY with a two-digit year, or
// MM/DD/YYYY with a year of the window the two digits stand for.

#include <string_view>

// True for '0' to '9' and '-'.
bool isnum(char ch);

// When `text` is a valid date sets the three numbers and returns 1; else
// returns 0 and leaves them unchanged. Only the first 11 characters count;
// each must be '/' or a digit; the pieces between '/' runs are month, day
// and year (anything after the year is ignored). The year is 0 to 99, or
// a full year kFirstFullYear to kLastFullYear, given back as its last two
// digits (1996 is 96). 29 February is valid in every year divisible by 4,
// year 0 (2000) included.
int validDate(std::string_view text, int& month, int& day, int& year);
