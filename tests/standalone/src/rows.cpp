// Leans on pages.cpp, the first of the second batch.
int Rows() { return static_cast<int>(std::map<int, int>{}.size()); }
