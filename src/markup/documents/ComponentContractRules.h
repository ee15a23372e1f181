#pragma once

namespace markup {

struct FormDocument;

// The rules of a component's contract. Migrate runs after every read: outputs declared with a
// "raisedBy" are events written in the older way and move to the events list.
class ComponentContractRules {
 public:
  static void Migrate(FormDocument* document);
};

}  // namespace markup
