#pragma once

#include <cstddef>

#include "base/wire/Types.h"
#include "modules/chat/contracts/ProjectDocument.h"
#include "tirsane/scene/Panel.h"

namespace modules::chat {

// A project's document names in a line, one text of NameWidth per document, at the end of its row on
// the Projects page. It stands as wide as every name, but only the names that start inside its row's
// width get a text: a project of tens of thousands of documents costs a frame what one line shows.
class ProjectDocumentNames : public tirsane::Panel {
 public:
  static constexpr float NameWidth = 140;
  static constexpr float Height = 24;
  static constexpr float Spacing = 10;

  explicit ProjectDocumentNames(base::wire::List<ProjectDocument> documents);

  std::size_t Count() const { return documents_ ? documents_->size() : 0; }
  // How many names have a text now.
  std::size_t Shown() const { return Children().size(); }
  void Layout() override;

 private:
  base::wire::List<ProjectDocument> documents_;
};

}  // namespace modules::chat
