/*
 * Turns a chat message into its stored form and back, with image bytes travelling as Base64 text.
 * In both directions an image list is built only when the source has one, so an empty list stays
 * distinct from an absent one.
 */
#include "modules/chat/contracts/StoredMessage.h"

#include "base/Base64.h"
#include "base/Exceptions.h"

namespace modules::chat {

StoredMessage StoredMessage::From(const ChatMessage& message) {
  StoredMessage stored{std::string(ChatRoleName(message.Role)), message.Text, nullptr};
  if (message.Images) {
    std::vector<std::optional<StoredImage>> images;
    images.reserve(message.Images->size());
    for (const auto& image : *message.Images) {
      // An image without data is encoded as zero bytes and still gets an entry, so From keeps the
      // number and order of images.
      const std::string_view bytes =
          image.Data ? std::string_view(reinterpret_cast<const char*>(image.Data->data()), image.Data->size())
                     : std::string_view();
      images.push_back(StoredImage{base::Base64::Encode(bytes), image.MimeType});
    }
    stored.Images = base::wire::MakeList(std::move(images));
  }
  return stored;
}

ChatMessage StoredMessage::ToMessage() const {
  ChatMessage message;
  // A null role falls back to User just as an unknown name does.
  message.Role = Role ? ParseChatRole(*Role).value_or(ChatRole::User) : ChatRole::User;
  message.Text = TextOf(Text);
  if (Images) {
    std::vector<ChatImage> images;
    images.reserve(Images->size());
    for (const auto& image : *Images) {
      // Skipping shortens the list, so positions can shift: a null between two images leaves two
      // entries.
      if (!image) continue;
      const auto bytes = base::Base64::Decode(TextOf(image->Base64));
      // One undecodable image fails the whole message; no partial result is returned.
      if (!bytes)
        throw base::FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
            "padding characters, or an illegal character among the padding characters.");
      images.push_back({std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->end()),
                        TextOf(image->MimeType)});
    }
    message.Images = base::wire::MakeList(std::move(images));
  }
  return message;
}

}  // namespace modules::chat
