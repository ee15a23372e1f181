/*
 * Includes the header its vector needs; First returns 1.
 */
#include <vector>

int First() { return static_cast<int>(std::vector<int>{1}.size()); }
