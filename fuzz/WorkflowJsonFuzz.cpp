// Reads arbitrary bytes as a workflow document. Whatever reads must write; the written text must read
// back as a document that writes the same text and reads back equal (an empty title or condition is
// left out, so only the written form is stable); validating it and taking it through the designer's
// graph must not fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace modules::chat;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WorkflowDocument document;
  try {
    document = WorkflowJson::Deserialize(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  std::string once;
  try {
    once = WorkflowJson::Serialize(document);
  } catch (const base::ArgumentException&) {
    return 0;  // a position the text gave as a number too large for a double cannot be written back
  }
  const WorkflowDocument again = WorkflowJson::Deserialize(once);
  if (WorkflowJson::Serialize(again) != once || !(WorkflowJson::Deserialize(once) == again)) std::abort();
  WorkflowValidator::Validate(document, nullptr);
  WorkflowDocumentMapper::ToDocument(WorkflowDocumentMapper::ToGraph(document), document.Name, &document);
  return 0;
}
