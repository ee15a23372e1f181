#include "markup/components/ComponentFactory.h"

#include <unordered_map>

#include "markup/components/ComponentInstance.h"
#include "markup/components/ComponentLibrary.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/FormLoader.h"

namespace markup {

class ComponentFactory::DepthCounter {
 public:
  // No inflation moves between threads, so each thread counts its own nesting per registry.
  int& Value() {
    thread_local std::unordered_map<const DepthCounter*, int> depths;
    return depths[this];
  }
};

namespace {

class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

ComponentFactory::ComponentFactory(std::string markupName, std::string id,
                                   std::weak_ptr<const ControlRegistry> registry,
                                   std::shared_ptr<DepthCounter> depth)
    : markupName_(std::move(markupName)),
      id_(std::move(id)),
      registry_(std::move(registry)),
      depth_(std::move(depth)) {}

std::shared_ptr<ComponentFactory::DepthCounter> ComponentFactory::NewDepthCounter() {
  return std::make_shared<DepthCounter>();
}

std::shared_ptr<tirsane::UiElement> ComponentFactory::operator()() const {
  int& depth = depth_->Value();
  if (depth > MaxDepth)
    throw MarkupException("Component reference cycle detected while inflating '" + markupName_ + "'.");
  DepthGuard guard(depth);
  FormDocument document = ComponentLibrary::Load(id_);
  auto registry = registry_.lock();
  FormLoader loader(registry);
  FormInstance form = loader.Load(document);
  return std::make_shared<ComponentInstance>(markupName_, std::move(form), document.Inputs, document.Outputs,
                                             document.Events);
}

}  // namespace markup
