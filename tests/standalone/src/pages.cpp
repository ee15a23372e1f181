/*
 * Includes map for its own use; Pages returns 1.
 */
#include <map>

int Pages() { return static_cast<int>(std::map<int, int>{{1, 2}}.size()); }
