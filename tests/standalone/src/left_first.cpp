// The first of a batch the build left out: checked too, since nothing compiled its batch.
int LeftFirst() { return static_cast<int>(std::string("left").size()); }
