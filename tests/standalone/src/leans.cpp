// Compiles in its batch only: std::vector comes from first.cpp's include.
int Leans() { return static_cast<int>(std::vector<int>{1, 2}.size()); }
