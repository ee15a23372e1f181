#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace modules::haulvane {

// Features of one record, made only when first iterated: a geometry that would not parse fails the
// loop that reads it, not the call that set it up. Iterating again reuses the first result.
template <class Feature>
class FeatureSequence {
 public:
  using Items = std::vector<std::shared_ptr<Feature>>;

  explicit FeatureSequence(std::function<Items()> make) : make_(std::move(make)) {}

  typename Items::const_iterator begin() const { return Made().begin(); }
  typename Items::const_iterator end() const { return Made().end(); }
  // Forces the parse.
  const Items& ToVector() const { return Made(); }

 private:
  const Items& Made() const {
    if (!made_) {
      made_ = true;
      items_ = make_();
    }
    return items_;
  }

  std::function<Items()> make_;
  mutable bool made_ = false;
  mutable Items items_;
};

}  // namespace modules::haulvane
