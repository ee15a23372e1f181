/*
 * Finds an event on a toolkit element by name and returns a way to subscribe to it. A static table
 * holds a row for each supported pair of class and event, with a type test and a subscribing
 * function. Find walks the table, takes the first row that matches by name and by type, and
 * returns the row's arity with a closure over that row and the element. The subscribing functions
 * cast without a check of their own, so the type test has to pass first.
 */
#include "markup/frames/ElementEvents.h"

#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/data/ListView.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/shell/Breadcrumb.h"

namespace markup {

namespace {

using Handler = std::function<void()>;

struct Row {
  std::string_view ClassName;
  std::string_view EventName;
  std::int32_t Arity;
  bool (*Accepts)(tirsane::UiElement&);
  // Only for an element the row accepts.
  std::function<base::EventSubscription(tirsane::UiElement&, Handler)> Subscribe;
};

template <class T>
bool Is(tirsane::UiElement& element) {
  // The cast also succeeds for classes derived from T, so a row for a base class serves its
  // subclasses too.
  return dynamic_cast<T*>(&element) != nullptr;
}

// The handler takes whatever the event passes and ignores it.
template <class T, class... Args>
Row EventRow(std::string_view className, std::string_view eventName, base::Event<Args...>& (*event)(T&)) {
  // The arity comes from the event's own signature: Event<> gives 0, and
  // Event<std::shared_ptr<TreeNode>, bool> gives 2.
  return {className, eventName, static_cast<std::int32_t>(sizeof...(Args)), &Is<T>,
          [event](tirsane::UiElement& element, Handler handler) {
            // The static_cast holds because Find builds a Lookup only after Accepts has returned
            // true for the same element.
            return event(static_cast<T&>(element)).SubscribeScoped([handler](const Args&...) { handler(); });
          }};
}

const std::vector<Row>& Rows() {
  using namespace tirsane;
  // Built on the first call and never changed afterwards, so pointers to its rows stay valid. The
  // plus sign before each lambda makes it a plain function pointer, which EventRow needs to deduce
  // the event's argument types.
  static const std::vector<Row> rows{
      EventRow<Button>(
          "Button", "Clicked", +[](Button& b) -> base::Event<>& { return b.Clicked; }),
      EventRow<CommandBar>(
          "CommandBar", "ItemInvoked",
          +[](CommandBar& c) -> base::Event<std::string>& { return c.ItemInvoked; }),
      EventRow<Breadcrumb>(
          "Breadcrumb", "ItemClicked",
          +[](Breadcrumb& b) -> base::Event<std::int32_t>& { return b.ItemClicked(); }),
      EventRow<StatusBadge>(
          "StatusBadge", "TransitionRequested",
          +[](StatusBadge& s) -> base::Event<std::shared_ptr<StatusOption>>& {
            return s.TransitionRequested;
          }),
      EventRow<TreeView>(
          "TreeView", "SelectedNodeChanged",
          +[](TreeView& t) -> base::Event<std::shared_ptr<TreeNode>>& { return t.SelectedNodeChanged; }),
      EventRow<TreeView>(
          "TreeView", "NodeExpandedChanged",
          +[](TreeView& t) -> base::Event<std::shared_ptr<TreeNode>, bool>& {
            return t.NodeExpandedChanged;
          }),
      // The tree reports its context request through one callback rather than an event: the
      // subscription takes the callback over and gives it up when it ends.
      {"TreeView", "ContextRequested", 1, &Is<TreeView>,
       [](UiElement& element, Handler handler) {
         auto* tree = static_cast<TreeView*>(&element);
         tree->SetNodeContextRequested(
             [handler](const std::shared_ptr<TreeNode>&, gfx::Point) { handler(); });
         // The subscription may outlive the tree, so it holds the tree weakly. Once the tree is
         // gone, lock gives null and ending the subscription does nothing.
         std::weak_ptr<UiElement> weak = tree->shared_from_this();
         return base::EventSubscription([weak] {
           if (auto alive = std::dynamic_pointer_cast<TreeView>(weak.lock()))
             alive->SetNodeContextRequested({});
         });
       }},
      EventRow<ListView>(
          "ListView", "ItemInvoked",
          +[](ListView& l) -> base::Event<std::int32_t>& { return l.ItemInvoked; }),
      EventRow<ListView>(
          "ListView", "SelectionChanged",
          +[](ListView& l) -> base::Event<std::int32_t>& { return l.SelectionChanged; }),
  };
  return rows;
}

}  // namespace

std::optional<ElementEvents::Lookup> ElementEvents::Find(tirsane::UiElement& element,
                                                         std::string_view eventName) {
  for (const Row& row : Rows()) {
    // A name alone does not settle the row: "ItemInvoked" belongs to both CommandBar and ListView,
    // so the type test below decides.
    if (!base::EqualsOrdinalIgnoreCase(row.EventName, eventName)) continue;
    if (!row.Accepts(element)) continue;
    // The Lookup keeps a bare pointer and does not extend the element's life, so the element must
    // still exist when Subscribe is called.
    tirsane::UiElement* target = &element;
    const Row* found = &row;
    return Lookup{row.Arity,
                  [target, found](Handler handler) { return found->Subscribe(*target, std::move(handler)); }};
  }
  return std::nullopt;
}

}  // namespace markup
