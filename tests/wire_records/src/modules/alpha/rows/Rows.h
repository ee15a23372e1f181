#pragma once

#include "base/wire/Record.h"

namespace modules::alpha {

// "struct Row {" in a comment is no record, nor is QX_WIRE_RECORD(Comment).
struct Row final : public Base {
  QX_WIRE_RECORD(Row);
  QX_MEMBER(base::wire::NullableText, Name);

  struct Part {
    QX_WIRE_RECORD(Part);
  };
  enum class Kind : int { A, B };
};

// A record template is instantiated where it is used.
template <class T>
struct Boxed {
  QX_WIRE_RECORD(Boxed);
};

#define QX_FORM(T)        \
  struct Form {           \
    QX_WIRE_RECORD(Form); \
  }

}  // namespace modules::alpha
