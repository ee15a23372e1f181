#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/chat/screens/settings/JsonValidation.h"
#include "tirsane/editor/JsonView.h"

namespace tirsane {
class Button;
class EditorStatusStrip;
class Label;
class Minimap;
class TextBlock;
class UiElement;
}  // namespace tirsane

namespace modules::chat {

class ChatSettingsPage;
class ContentCard;

// The JSON view of the Advanced category: the whole settings document in a folding, read-only viewer
// with a minimap and a status strip. The host parses, validates and formats; the view only shows what
// it is given and leaves through "Edit as form" once the host says the text may be saved.
class ChatJsonSettings {
 public:
  using Validator = std::function<JsonValidation(const std::string&)>;
  using Formatter = std::function<std::optional<std::string>(const std::string&)>;

  explicit ChatJsonSettings(ChatSettingsPage& page);
  ~ChatJsonSettings();

  const std::string& JsonText() const;
  // Nothing shows an empty text. Validates again; raises nothing.
  void SetJsonText(const std::optional<std::string>& text);
  // The document made ready off the frame: what the viewer and the minimap work out of it, and its check.
  struct Shown {
    tirsane::JsonView::Prepared View;
    std::vector<std::pair<int, int>> MapLines;
    JsonValidation Validation;
  };
  // Any thread: a large document takes seconds to work out for the viewer.
  static Shown Prepare(std::string text, JsonValidation validation);
  // Shown as it was made ready, not validated again.
  void SetJsonText(Shown shown);
  void RefreshJsonProblems();
  void SetJsonValidator(Validator validator) { validator_ = std::move(validator); }
  void SetJsonFormatter(Formatter formatter) { formatter_ = std::move(formatter); }
  const JsonValidation& Validation() const { return validation_; }

  // The "Edit as JSON" button of the Advanced form.
  const std::shared_ptr<tirsane::Button>& EditAsJsonButton() const { return editAsJson_; }
  const std::shared_ptr<tirsane::Button>& FormatButton() const { return format_; }
  const std::shared_ptr<tirsane::Button>& EditAsFormButton() const { return editAsForm_; }
  const std::shared_ptr<tirsane::JsonView>& Viewer() const { return viewer_; }
  const std::shared_ptr<tirsane::Minimap>& Map() const { return minimap_; }
  const std::shared_ptr<tirsane::EditorStatusStrip>& StatusStrip() const { return strip_; }
  const std::shared_ptr<tirsane::Label>& ScopeLabel() const { return scope_; }
  const std::shared_ptr<ContentCard>& DocumentCard() const { return card_; }

  // The nine controls in mounting order.
  std::vector<std::shared_ptr<tirsane::UiElement>> JsonElements() const;
  void Layout(float x, float y, float contentWidth, float paddedBottom);

 private:
  void EditAsJson();
  void ShowValidation(const JsonValidation& validation);
  void Format();
  void EditAsForm();

  ChatSettingsPage& page_;
  Validator validator_;
  Formatter formatter_;
  JsonValidation validation_;
  std::shared_ptr<tirsane::Button> editAsJson_;
  std::shared_ptr<tirsane::Label> crumb_;
  std::shared_ptr<ContentCard> card_;
  std::shared_ptr<tirsane::JsonView> viewer_;
  std::shared_ptr<tirsane::Minimap> minimap_;
  std::shared_ptr<tirsane::Button> format_;
  std::shared_ptr<tirsane::Button> editAsForm_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> scope_;
  std::shared_ptr<tirsane::Label> access_;
  std::shared_ptr<tirsane::EditorStatusStrip> strip_;
  std::shared_ptr<tirsane::TextBlock> caption_;
};

}  // namespace modules::chat
