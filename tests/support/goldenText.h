#pragma once
// Expected texts kept in files of the source tree (the report layouts in
// tests/reports/golden/), written with plain newlines and compared in the
// report stream's line-end form.

#include <string>
#include <string_view>

// |text| with every "\n" made the report stream's line end (kReportLineEnd).
std::string reportEnds(std::string_view text);

// The bytes of |relative| below the source tree: $SCORELOFT_SOURCE_DIR when
// set, else the tree the tests were built from; "" when it cannot be read.
std::string sourceFile(const std::string& relative);

// The golden report text |name| of tests/reports/golden/ in the report
// stream's form, or a text that names the missing file (so that a comparison
// fails and says why).
std::string golden(const std::string& name);
