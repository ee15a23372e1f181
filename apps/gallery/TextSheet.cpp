/*
 * Draws three sample lines at two sizes, then a count of the runs that GlyphFallback splits the
 * first line into, and saves text-fallback.png. It uses whichever theme is current and does not
 * change it.
 */
#include "Sheet.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

void TextSheet(const std::string& outDir) {
  auto theme = Theme::Current();
  Sheet sheet(760, 260, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Text with fallback characters", 10, 12, 16, std::nullopt, false, true);
  // Characters the UI face lacks come from whatever installed font has them.
  const char* lines[] = {
      "Container QXRU 123456-7 at terminal \xE6\xB8\xAF\xE5\x8F\xA3 (harbour) \xE2\x9C\x93 released",
      "Yard \xE5\xA0\x86\xE5\x9C\xBA \xE2\x86\x92 berth \xE2\x9A\x93 4 \xC2\xB7 ETA 14:30 \xE2\x98\x85",
      // One line, written in two pieces.
      ("\xE6\x9D\xB1\xE4\xBA\xAC \xC2\xB7 \xE4\xB8\x8A\xE6\xB5\xB7 \xC2\xB7 Rotterdam \xE2\x88\x91 "
       "\xE2\x82\xAC 1,250.00"),
  };
  float y = 50;
  for (float size : {13.0f, 16.0f}) {
    for (const char* line : lines) {
      sheet.Label(line, 10, y, size);
      // Each line advances by 1.6 times its size, so the closing label lands at 50 + 62.4 + 8 +
      // 76.8 + 8 = 205.2. A fourth line would push it to 251.6, almost at the 260 edge.
      y += size * 1.6f;
    }
    y += 8;
  }
  sheet.Label("Runs: " + std::to_string(GlyphFallback::Segment(lines[0], theme->Typography.Font(13)).size()) +
                  " for the first line",
              10, y, 11, theme->Colors.TextMuted);
  sheet.Save(outDir, "text-fallback.png");
}

}  // namespace gallery
