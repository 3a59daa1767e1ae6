#pragma once
// The one place where a stored two-digit year becomes a full year. Files and
// dialogs keep two digits; the schedule order and the long date use this.
// The window is the POSIX one: 00-68 are 2000-2068, 69-99 are 1969-1999.

// Values outside 0-99 (only a damaged file holds them) follow the same rule:
// below 69 they count from 2000, from 69 up from 1900.
int fullYear(int twoDigitYear);

// The full years the window holds, 1969 to 2068.
inline constexpr int kFirstFullYear = 1969;
inline constexpr int kLastFullYear = 2068;
