#pragma once

#include "base/TimeOnly.h"
#include "base/wire/OpaquePair.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A terminal and a window of the appointment board: a key in memory only. On its own it travels as {}
// and reads back as (none, 00:00:00); the board carries its slots in a form of its own.
using SlotKey = base::wire::OpaquePair<base::wire::NullableText, base::TimeOnly>;

}  // namespace modules::haulvane
