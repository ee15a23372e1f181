// Returns a plain constant, so it compiles without any header.
int LeftSecond() { return 2; }
