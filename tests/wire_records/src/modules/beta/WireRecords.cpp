// A leftover: no header of this folder declares a record.
