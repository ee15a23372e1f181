// Returns a constant and needs no header to compile alone.
int Alone() { return 3; }
