#pragma once
// The precompiled header of the libraries above the toolkit and of the tests: the standard headers and the most used of base's, which seldom change (about a tenth of a source's compile time at -O2,
// a fifth of a test source's syntax check). A precompiled header reads as a system header, which
// silences warnings in what it holds: base and the toolkit compile with pch.h alone, so the warnings of
// these headers still show where base includes them itself.
#include "pch.h"

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "base/Text.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
