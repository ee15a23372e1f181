/*
 * Renders an image as record text, with a fixed marker in place of its bytes.
 */
#include "modules/chat/contracts/ChatImage.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatImage::ToString() const {
  return base::RecordText("ChatImage").Add("Data", Data ? "Byte[]" : "").Add("MimeType", MimeType).Build();
}

}  // namespace modules::chat
