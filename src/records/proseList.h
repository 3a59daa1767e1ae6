#pragma once
// A list of names as a sentence of the program's messages writes it.

#include <string>
#include <vector>

// "A" for one item, "A and B" for two, "A, B and C" for more; "" for none.
std::string proseList(const std::vector<std::string>& items);
