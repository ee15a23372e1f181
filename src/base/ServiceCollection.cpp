/*
 * Keeps registrations in one ordered vector, where position carries meaning: the adding methods
 * append, and a later entry outranks an earlier one of the same service. The variants differ only
 * in what they compare or erase before appending. Building a provider copies the vector.
 */
#include "base/ServiceCollection.h"

#include <algorithm>

#include "base/ServiceProvider.h"

namespace base {

namespace {

// An absent Key equals only another absent one, so keyed and non-keyed registrations never match
// each other.
bool SameService(const ServiceDescriptor& a, const ServiceDescriptor& b) {
  return a.ServiceType == b.ServiceType && a.Key == b.Key;
}

}  // namespace

ServiceCollection& ServiceCollection::Add(ServiceDescriptor descriptor) {
  descriptors_.push_back(std::move(descriptor));
  return *this;
}

bool ServiceCollection::TryAdd(ServiceDescriptor descriptor) {
  auto existing = std::find_if(descriptors_.begin(), descriptors_.end(),
                               [&](const ServiceDescriptor& d) { return SameService(d, descriptor); });
  if (existing != descriptors_.end()) return false;
  descriptors_.push_back(std::move(descriptor));
  return true;
}

bool ServiceCollection::TryAddEnumerable(ServiceDescriptor descriptor) {
  // Two absent implementation types compare equal, so unnamed registrations would be dropped as
  // duplicates of one another.
  if (!descriptor.ImplementationType)
    throw ArgumentException("The registration must name its implementation type to be told apart.",
                            "descriptor");
  auto existing = std::find_if(descriptors_.begin(), descriptors_.end(), [&](const ServiceDescriptor& d) {
    return SameService(d, descriptor) && d.ImplementationType == descriptor.ImplementationType;
  });
  if (existing != descriptors_.end()) return false;
  descriptors_.push_back(std::move(descriptor));
  return true;
}

ServiceCollection& ServiceCollection::Replace(ServiceDescriptor descriptor) {
  // Erasing keeps the order of the other services; the new entry goes to the end, even when
  // nothing was erased.
  std::erase_if(descriptors_, [&](const ServiceDescriptor& d) { return SameService(d, descriptor); });
  descriptors_.push_back(std::move(descriptor));
  return *this;
}

bool ServiceCollection::IsReadyInstance(std::type_index serviceType) const {
  // Searches from the back because the last registration wins: a factory added after an instance
  // makes this false.
  auto last = std::find_if(descriptors_.rbegin(), descriptors_.rend(), [&](const ServiceDescriptor& d) {
    return d.ServiceType == serviceType && !d.Key;
  });
  return last != descriptors_.rend() && last->IsReadyInstance();
}

std::shared_ptr<ServiceProvider> ServiceCollection::BuildServiceProvider() const {
  return std::make_shared<ServiceProvider>(descriptors_);
}

}  // namespace base
