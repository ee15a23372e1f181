#pragma once

namespace tirsane::gfx {

// Where a line of text sits relative to the x it is drawn at.
enum class TextAlign { Left, Center, Right };

}  // namespace tirsane::gfx
