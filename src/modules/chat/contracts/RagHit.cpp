/*
 * Builds the hit's record text; a missing field reads the same there as an empty one.
 */
#include "modules/chat/contracts/RagHit.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string RagHit::ToString() const {
  return base::RecordText("RagHit")
      .Add("Title", Title.value_or(""))
      .Add("Source", Source.value_or(""))
      .Add("Text", Text.value_or(""))
      .Build();
}

}  // namespace modules::chat
