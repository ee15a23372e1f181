/*
 * Includes string for itself; Whole returns 5, the text's length.
 */
#include <string>

int Whole() { return static_cast<int>(std::string("whole").size()); }
