/*
 * Turns a pattern's text into a value or into one line of text. Plain text passes through
 * unchanged, while a token is answered by the host or by the shared samples. Resolve flattens a
 * structured answer through Caption.
 */
#include "markup/frames/HostValues.h"

#include "markup/frames/SampleHostValues.h"

namespace markup {

namespace {

template <class T>
std::string JoinLabels(const std::vector<T>& items, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += items[i].Label;
  }
  return text;
}

}  // namespace

bool HostValues::IsToken(const std::optional<std::string_view>& text) {
  // "{}" has two characters and is not a token. The size test also keeps front and back from being
  // called on empty text.
  return text && text->size() > 2 && text->front() == '{' && text->back() == '}';
}

HostValue HostValues::ResolveValue(const std::optional<std::string_view>& text, const IHostValues* host) {
  if (!text) return {};
  if (!IsToken(text)) return std::string(*text);
  return host != nullptr ? host->Resolve(*text) : SampleHostValues::Shared().Resolve(*text);
}

std::string HostValues::Resolve(const std::optional<std::string_view>& text, const IHostValues* host) {
  if (!text) return {};
  if (!IsToken(text)) return std::string(*text);
  HostValue value = ResolveValue(text, host);
  if (auto* plain = std::get_if<std::string>(&value)) return *plain;
  // A value without a caption, such as the monostate, ends up as empty text.
  return Caption(value).value_or(std::string());
}

std::optional<std::string> HostValues::Caption(const HostValue& value) {
  if (auto* crumbs = std::get_if<std::vector<HostCrumb>>(&value)) return JoinLabels(*crumbs, " \u203A ");
  if (auto* commands = std::get_if<std::vector<HostCommand>>(&value))
    return JoinLabels(*commands, " \u00B7 ");
  // Only an absent label falls back to Current; a label that is present but empty stays empty.
  if (auto* status = std::get_if<HostStatus>(&value)) return status->Label.value_or(status->Current);
  return std::nullopt;
}

}  // namespace markup
