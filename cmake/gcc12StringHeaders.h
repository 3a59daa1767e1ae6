// Read first in every source file built by g++ 12 (see CMakeLists.txt).
//
// g++ 12 reports -Wrestrict and -Wstringop-overflow from inside libstdc++'s
// own string code once it is inlined into ours (GCC bugs 105329 and 105651):
// an assignment `text = "0"` or `"F" + std::to_string(n)` is enough. The
// pragmas hold only for the lines of the headers read between them, so
// these two warnings stay on for every line of our own code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include <string>
#pragma GCC diagnostic pop
