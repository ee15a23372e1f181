/*
 * Shows one form file as a live page and keeps it usable when the file breaks. Read() fetches and
 * decodes the bytes without touching a page; Take() shows a refusal or passes the text on; Apply()
 * parses it, checks its sources and control types, and swaps in the new control tree. When one of
 * these steps fails, ShowError() puts a bar above the last form that worked, rebuilt from
 * lastApplied_. Two texts are remembered separately: lastRead_ to notice changes and lastApplied_
 * to fall back on.
 */
#include "host/home/LiveFormPage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "host/home/FormMarkupException.h"
#include "host/home/IFormLoader.h"
#include "host/home/NoFormLoader.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr float kErrorBarHeight = 76;
constexpr float kControlHeight = 28;

template <class... Kinds>
bool IsOneOf(const base::Exception& e) {
  // The casts also accept types derived from the listed ones.
  return ((dynamic_cast<const Kinds*>(&e) != nullptr) || ...);
}

// Text with a UTF-16 or UTF-32 byte-order mark is converted to UTF-8; a UTF-8 mark is dropped.
std::string DecodeText(const std::string& bytes) {
  auto starts = [&](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (unsigned char c : mark)
      if (static_cast<unsigned char>(bytes[i++]) != c) return false;
    return true;
  };
  // Builds one code unit from width bytes, most significant first. For the little-endian bytes 41
  // 00 it takes index 1, then index 0, giving 0x0041.
  auto unit = [&](std::size_t at, int width, bool little) {
    char32_t value = 0;
    for (int k = 0; k < width; ++k) {
      auto byte =
          static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(little ? width - 1 - k : k)]);
      value = (value << 8) | byte;
    }
    return value;
  };
  auto utf16 = [&](bool little) {
    std::u16string units;
    // Starts after the two-byte mark; an odd byte left at the end is ignored.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2)
      units.push_back(static_cast<char16_t>(unit(at, 2, little)));
    return base::Utf16ToUtf8(units);
  };
  auto utf32 = [&](bool little) {
    std::string text;
    for (std::size_t at = 4; at + 3 < bytes.size(); at += 4) {
      base::AppendUtf8(text, unit(at, 4, little));  // anything past Unicode reads as U+FFFD
    }
    return text;
  };
  if (starts({0xEF, 0xBB, 0xBF})) return bytes.substr(3);
  // The four-byte mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be tested
  // first, or UTF-32 text would be read as UTF-16.
  if (starts({0xFF, 0xFE, 0x00, 0x00})) return utf32(true);
  if (starts({0x00, 0x00, 0xFE, 0xFF})) return utf32(false);
  if (starts({0xFF, 0xFE})) return utf16(true);
  if (starts({0xFE, 0xFF})) return utf16(false);
  return bytes;
}

// Leaves the document left without a height get one they can be seen at; containers size by their
// children instead.
void GiveUnsizedHeights(tirsane::UiElement& element) {
  if (!element.Children().empty()) {
    for (const auto& child : element.Children()) GiveUnsizedHeights(*child);
    return;
  }
  const auto& bounds = element.Bounds();
  // A height set by the document is kept.
  if (bounds.Height() > 0) return;
  float height = kControlHeight;
  // A label's height follows its font: size 14 gives 22.4, rounded to 22. Other leaves get
  // kControlHeight.
  if (auto* label = dynamic_cast<tirsane::Label*>(&element))
    height = static_cast<float>(std::nearbyint(static_cast<double>(label->FontSize()) * 1.6));
  element.SetBounds(tirsane::gfx::Rect::FromXYWH(bounds.Left, bounds.Top, bounds.Width(), height));
}

void WalkNodes(IFormNode* node, const std::function<void(IFormNode&)>& visit) {
  if (!node) return;
  // The node is visited before its children are asked for, so visitors see the document from the
  // top down.
  visit(*node);
  for (const auto& child : node->Children()) WalkNodes(child.get(), visit);
}

std::string AbsoluteNormal(const fs::path& path) {
  return fs::absolute(path).lexically_normal().string();
}

}  // namespace

LiveFormPage::LiveFormPage(std::string path, std::shared_ptr<IFormLoader> loader)
    : path_(std::move(path)), loader_(loader ? std::move(loader) : std::make_shared<NoFormLoader>()) {
  if (base::IsBlank(path_))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "path");
  SetColumns({tirsane::GridLength::Star(1)});
  SetRows({tirsane::GridLength::Star(1)});
}

// Has three results: text, a refusal with a message for the user, or neither when the file could
// not be read. Being static and free of page state, it can run off the UI thread.
LiveFormPage::FileRead LiveFormPage::Read(const std::string& path) {
  std::error_code error;
  // A failed size query is not an error yet; the read below then decides.
  const auto size = fs::file_size(path, error);
  // Asked before anything is read: a file of gigabytes would hold the start for a minute.
  if (!error && size > MaxFileBytes)
    return {std::nullopt, "the file is larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) +
                              " MB, more than a form document may hold."};
  std::optional<std::string> bytes;
  try {
    // A regular file only, opened without blocking and held to the limit while read.
    bytes = base::Files::ReadSmallFile(path, MaxFileBytes);
  } catch (const base::IOException&) {
    // Neither text nor refusal: the page keeps what it shows, for example when the file vanished
    // after it was listed.
    return {};
  }
  if (!bytes) return {};
  return {DecodeText(*bytes), std::nullopt};
}

std::optional<std::string> LiveFormPage::Take(const FileRead& read) {
  CheckDrawThread();
  if (read.Refusal) ShowError(*read.Refusal);
  return read.Text;
}

std::optional<std::string> LiveFormPage::ReadFile() {
  CheckDrawThread();
  return Take(Read(path_));
}

// Replaces the content only after parsing, sources, types and loading have all succeeded. The
// failures handled here end in ShowError() and leave lastApplied_ as it was; exceptions of other
// kinds go on to the caller.
void LiveFormPage::Apply(const std::string& text) {
  CheckDrawThread();
  std::shared_ptr<IFormDocument> document;
  try {
    document = loader_->Deserialize(text);
  } catch (const base::JsonException& e) {
    ShowError("the document is not valid JSON — " + e.Message());
    return;
  } catch (const base::Exception& e) {
    if (!IsOneOf<FormMarkupException, base::ArgumentException, base::NotSupportedException>(e)) throw;
    ShowError(e.Message());
    return;
  }
  if (!document) {
    ShowError("the document is not valid JSON — The document is not a form.");
    return;
  }
  // Held for the walks below: a loader may hand out a new node object on every call.
  std::shared_ptr<IFormNode> rootNode = document->Root();
  IFormNode* root = rootNode.get();

  // Has to come before Load(), because it rewrites each inside source in the document to its
  // absolute path.
  Sources sources = ResolveSources(root);
  // Stored before the checks that follow, so a page whose load failed still knows its animation
  // documents and can be applied again when one of them changes.
  referenced_ = std::move(sources.Inside);
  if (sources.Outside.size() == 1) {
    ShowError(sources.Outside[0] +
              " is outside the forms folder. A document may only reference files beside it.");
    return;
  }
  if (sources.Outside.size() > 1) {
    ShowError("these are outside the forms folder: " + base::Join(", ", sources.Outside) +
              ". A document may only reference files beside it.");
    return;
  }

  // Checked ahead of loading so that the message can name all the unknown types together.
  std::vector<std::string> unknown = UnknownTypes(root);
  if (unknown.size() == 1) {
    ShowError("control type " + unknown[0] + " is not registered.");
    return;
  }
  if (unknown.size() > 1) {
    ShowError("these control types are not registered: " + base::Join(", ", unknown) + ".");
    return;
  }

  std::shared_ptr<tirsane::UiElement> control;
  try {
    control = loader_->Load(*document);
  } catch (const base::Exception& e) {
    if (!IsOneOf<FormMarkupException, base::ArgumentException, base::InvalidOperationException,
                 base::KeyNotFoundException, base::FormatException>(e))
      throw;
    ShowError(e.Message());
    return;
  }
  // Done before the tree is attached, so the layout below already sees the heights. A null control
  // leaves the page empty.
  if (control) GiveUnsizedHeights(*control);
  SetContent(std::move(control));
  lastApplied_ = text;
  lastError_.reset();
  Layout();
}

bool LiveFormPage::ReloadIfChanged() {
  CheckDrawThread();
  return ApplyIfChanged(Read(path_));
}

bool LiveFormPage::ApplyIfChanged(const FileRead& read) {
  CheckDrawThread();
  std::optional<std::string> text = Take(read);
  if (!text || (lastRead_ && *text == *lastRead_)) return false;
  // Recorded before applying, so a broken text is remembered too and is not tried again until the
  // file changes.
  lastRead_ = text;
  Apply(*text);
  return true;
}

bool LiveFormPage::References(const std::string& path) const {
  if (base::IsBlank(path)) return false;
  // Both sides are absolute, normalized paths, so the spelling used in the document or by the
  // caller does not matter. A relative path counts from the form's folder.
  return referenced_.contains(Resolve(path));
}

void LiveFormPage::ReportDispatchError(std::exception_ptr error) {
  CheckDrawThread();
  if (!error) throw base::ArgumentNullException("error");
  // Stays as the name when something other than a std::exception was thrown.
  std::string typeName = "Exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    typeName = base::ExceptionTypeName(e);
  } catch (...) {
  }
  ShowError(typeName + ": " + base::ExceptionMessage(error));
}

void LiveFormPage::ShowError(const std::string& message) {
  CheckDrawThread();
  // Apply() clears this once a document succeeds.
  lastError_ = message;
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetColumns({tirsane::GridLength::Star(1)});
  grid->SetRows(
      {tirsane::GridLength{kErrorBarHeight, tirsane::GridUnitType::Pixel}, tirsane::GridLength::Star(1)});
  auto bar = std::make_shared<tirsane::InfoBar>();
  bar->SetSeverity(tirsane::InfoBarSeverity::Error);
  bar->SetTitle(fs::path(path_).filename().string());
  bar->SetMessage(message);
  bar->SetWrapMessage(true);
  bar->SetIsOpen(true);
  grid->Add(bar, 0, 0);
  // A page that has not yet applied a document shows the bar alone, as does one whose last good
  // text no longer loads.
  if (lastApplied_)
    if (auto lastGood = ReloadLastApplied()) grid->Add(lastGood, 1, 0);
  SetContent(grid);
  Layout();
}

std::string LiveFormPage::Folder() const {
  return AbsoluteNormal(fs::path(path_).parent_path());
}

std::string LiveFormPage::Resolve(const std::string& source) const {
  fs::path path(source);
  // Relative sources start at the form's own folder, not at the process's working directory.
  if (path.is_relative()) path = fs::path(Folder()) / path;
  return AbsoluteNormal(path);
}

LiveFormPage::Sources LiveFormPage::ResolveSources(IFormNode* root) const {
  Sources sources;
  std::string folderPrefix = Folder();
  // The closing slash makes the prefix match whole folder names: without it
  // "/data/forms-old/a.anim.json" would pass as lying inside "/data/forms". Since Resolve()
  // normalizes first, "../a.anim.json" is recognized as outside.
  if (!folderPrefix.ends_with('/')) folderPrefix += '/';
  WalkNodes(root, [&](IFormNode& node) {
    std::optional<std::string> source = node.StringProperty("Source");
    if (!source || source->empty()) return;
    std::string full = Resolve(*source);
    if (full.starts_with(folderPrefix)) {
      sources.Inside.insert(full);
      node.SetStringProperty("Source", full);
    } else if (std::find(sources.Outside.begin(), sources.Outside.end(), *source) == sources.Outside.end()) {
      sources.Outside.push_back(*source);
    }
  });
  return sources;
}

std::vector<std::string> LiveFormPage::UnknownTypes(IFormNode* root) const {
  std::vector<std::string> unknown;
  WalkNodes(root, [&](IFormNode& node) {
    std::string type = node.Type();
    if (type.empty() || loader_->IsKnownType(type)) return;
    // Each type is reported once, in the spelling met first: "Foo" followed by "foo" lists "Foo".
    for (const auto& seen : unknown)
      if (base::EqualsOrdinalIgnoreCase(seen, type)) return;
    unknown.push_back(std::move(type));
  });
  return unknown;
}

// Parses and loads the text afresh instead of moving the old controls into the new grid. Failures
// give null rather than an error bar, since ShowError() is the caller and would otherwise call
// itself again.
std::shared_ptr<tirsane::UiElement> LiveFormPage::ReloadLastApplied() {
  try {
    auto document = loader_->Deserialize(*lastApplied_);
    if (!document) return nullptr;
    // Called for its rewriting of the sources, which Load() needs; the returned lists are not
    // used, as this text passed the check when it was applied.
    ResolveSources(document->Root().get());
    auto control = loader_->Load(*document);
    if (control) GiveUnsizedHeights(*control);
    return control;
  } catch (const base::Exception&) {
    return nullptr;
  }
}

void LiveFormPage::SetContent(std::shared_ptr<tirsane::UiElement> content) {
  // The old content is detached while content_ still holds it, so the page has at most one content
  // child.
  if (content_) RemoveChild(content_.get());
  content_ = std::move(content);
  if (content_) Add(content_, 0, 0);
}

}  // namespace host
