/*
 * Adapts the markup layer to the host's form interfaces. Deserialize yields a Document, whose Root
 * and Children hand out Node views onto one shared tree, so a property set through a node is part
 * of what Load builds later. Load needs that tree and therefore takes only the Document type
 * defined here.
 */
#include "editions/MarkupFormLoader.h"

#include "base/Exceptions.h"
#include "host/home/FormMarkupException.h"
#include "markup/catalog/MarkupCatalog.h"
#include "markup/documents/FormJson.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/FormLoader.h"

namespace editions {

namespace {

// One node of a read document; the aliasing pointer keeps the whole document alive.
class Node : public host::IFormNode {
 public:
  explicit Node(std::shared_ptr<markup::MarkupNode> node) : node_(std::move(node)) {}

  std::string Type() const override { return node_->Type; }
  std::optional<std::string> StringProperty(const std::string& name) const override {
    const base::JsonValue* value = node_->Properties.Find(name);
    // A missing property and one of another JSON kind both read as nullopt: the number 12 gives
    // nothing, the string "12" gives its text.
    if (value == nullptr || value->Kind() != base::JsonValueKind::String) return std::nullopt;
    return std::string(value->GetString());
  }
  void SetStringProperty(const std::string& name, std::string value) override {
    // The value is stored as a JSON string, whatever kind the property had before.
    node_->Properties.Set(name, base::JsonValue::String(std::move(value)));
  }
  std::vector<std::shared_ptr<host::IFormNode>> Children() const override {
    std::vector<std::shared_ptr<host::IFormNode>> children;
    children.reserve(node_->Children.size());
    // Taken by reference, because each Node must point at the child inside the tree; a copy would
    // swallow later edits. Node has no way to add or remove children, which could move them and
    // invalidate pointers handed out earlier.
    for (auto& child : node_->Children)
      children.push_back(std::make_shared<Node>(std::shared_ptr<markup::MarkupNode>(node_, &child)));
    return children;
  }

 private:
  std::shared_ptr<markup::MarkupNode> node_;
};

class Document : public host::IFormDocument {
 public:
  explicit Document(markup::FormDocument document)
      : document_(std::make_shared<markup::FormDocument>(std::move(document))) {}

  std::shared_ptr<host::IFormNode> Root() const override {
    if (!document_->Root) return nullptr;
    // Each call makes a new wrapper around the same root, so two wrappers may differ as pointers
    // and still edit one node.
    return std::make_shared<Node>(std::shared_ptr<markup::MarkupNode>(document_, &*document_->Root));
  }
  const markup::FormDocument& Markup() const { return *document_; }

 private:
  std::shared_ptr<markup::FormDocument> document_;
};

}  // namespace

MarkupFormLoader::MarkupFormLoader() {
  markup::MarkupCatalog::Install();
}

std::shared_ptr<host::IFormDocument> MarkupFormLoader::Deserialize(const std::string& text) {
  return std::make_shared<Document>(markup::FormJson::Deserialize(text));
}

bool MarkupFormLoader::IsKnownType(const std::string& typeName) const {
  return markup::ControlRegistry::Default()->IsRegistered(typeName);
}

std::shared_ptr<tirsane::UiElement> MarkupFormLoader::Load(const host::IFormDocument& document) {
  const auto* read = dynamic_cast<const Document*>(&document);
  if (read == nullptr) throw base::ArgumentException("The document was not read by this loader.", "document");
  try {
    return markup::FormLoader(markup::ControlRegistry::Default()).Load(read->Markup()).Content();
  } catch (const markup::MarkupException& e) {
    // The current exception is captured inside the handler, where it is still available, and
    // travels along as the cause.
    throw host::FormMarkupException(e.Message(), std::current_exception());
  }
}

}  // namespace editions
