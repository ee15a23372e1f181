#pragma once

#include <span>

#include "tirsane/catalog/TypeDescriptor.h"

// The built-in descriptors as constants, so the generated tables can point at them at compile time.
namespace tirsane::builtin_types {

extern const TypeDescriptor Bool;
extern const TypeDescriptor Int32;
extern const TypeDescriptor Float32;
extern const TypeDescriptor Float64;
extern const TypeDescriptor Char;
extern const TypeDescriptor String;
extern const TypeDescriptor Colour;
extern const TypeDescriptor Rectangle;
extern const TypeDescriptor Size;
extern const TypeDescriptor Point;
extern const TypeDescriptor AnyValue;

}  // namespace tirsane::builtin_types

namespace tirsane::generated {

// The composite descriptors (T?, lists, pairs, signatures) the generated catalogue declares, which the
// interning hands out in place of making its own.
std::span<const TypeDescriptor* const> CompositeTypes();

}  // namespace tirsane::generated
