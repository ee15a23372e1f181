#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tirsane {
class UiElement;
}

namespace host {

// One node of a parsed form document, as the Home module walks it before loading.
class IFormNode {
 public:
  virtual ~IFormNode() = default;
  // The control type or component name; empty for none.
  virtual std::string Type() const = 0;
  // The property's value when it holds a JSON string; none otherwise.
  virtual std::optional<std::string> StringProperty(const std::string& name) const = 0;
  // Replaces the property's value with a JSON string before loading.
  virtual void SetStringProperty(const std::string& name, std::string value) = 0;
  virtual std::vector<std::shared_ptr<IFormNode>> Children() const = 0;
};

class IFormDocument {
 public:
  virtual ~IFormDocument() = default;
  // The root node; null for a document without one.
  virtual std::shared_ptr<IFormNode> Root() const = 0;
};

// What the Home module's live form pages need of the markup layer, which sits above the host: reading
// a form document, knowing the control types, and building a document's live element tree.
class IFormLoader {
 public:
  virtual ~IFormLoader() = default;
  // Malformed JSON throws base::JsonException with the parser's message; other problems throw
  // FormMarkupException or argument or not-supported errors whose messages are shown as they are.
  virtual std::shared_ptr<IFormDocument> Deserialize(const std::string& text) = 0;
  // Known as a control type or as a component, ignoring case.
  virtual bool IsKnownType(const std::string& typeName) const = 0;
  // The document's root control. Failures are FormMarkupException, argument, invalid-operation,
  // key-not-found or format errors whose messages are whole sentences for the user.
  virtual std::shared_ptr<tirsane::UiElement> Load(const IFormDocument& document) = 0;
};

}  // namespace host
