#include "records/yearWindow.h"

int fullYear(int twoDigitYear) { return twoDigitYear < 69 ? 2000 + twoDigitYear : 1900 + twoDigitYear; }
