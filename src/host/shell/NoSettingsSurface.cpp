/*
 * Builds a static page of two stacked children, a large title and the sentence from the header,
 * entirely in the constructor.
 */
#include "host/shell/NoSettingsSurface.h"

#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"

namespace host {

NoSettingsSurface::NoSettingsSurface() {
  SetSpacing(16);
  SetPadding(40);
  SetStretchCross(true);

  auto title = std::make_shared<tirsane::Label>();
  title->SetText("Settings");
  title->SetFontSize(28);
  title->SetBold(true);
  // Sets the title's height; the width of 0 is left to the stretching switched on above.
  title->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 44));
  AddChild(title);

  auto sentence = std::make_shared<tirsane::TextBlock>();
  sentence->SetText(Sentence);
  sentence->SetFontSize(14);
  sentence->SetLineSpacing(1.4f);
  AddChild(sentence);
}

}  // namespace host
