/*
 * Builds a frame around a page's content: the pattern document is loaded anew on each call, the
 * content is moved into the slot found by name, and the caller receives the finished frame.
 */
#include "modules/haulvane/screens/blocks/PageFrame.h"

#include <utility>

#include "markup/frames/PatternFrameV2.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/layout/PageHost.h"

namespace modules::haulvane {

std::shared_ptr<markup::PatternFrameV2> PageFrame::Around(std::shared_ptr<tirsane::UiElement> content) {
  auto frame = markup::PatternFrameV2::Build(
      std::make_shared<const markup::PatternDocument>(markup::PatternLibrary::LoadPattern("page")));
  if (auto slot = frame->Slots().find("content"); slot != frame->Slots().end())
    slot->second->SetContent(std::move(content));
  return frame;
}

}  // namespace modules::haulvane
