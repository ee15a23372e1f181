#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// What an account may be used for.
struct ProviderCapabilities {
  QX_WIRE_RECORD(ProviderCapabilities);
  QX_MEMBER(bool, AgentMode) = false;
  QX_MEMBER(bool, Tools) = false;
  QX_MEMBER(bool, InlineImages) = false;
  QX_MEMBER(bool, ImageAttach) = false;
};

// A model server the chat talks to: an OpenAI-compatible server on this machine, a cloud provider, or
// the built-in team server. An account without a kind is "openai-compatible".
struct ProviderAccount {
  QX_WIRE_RECORD(ProviderAccount);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, DisplayName);
  QX_MEMBER(NullableText, BaseUrl);
  // An account stored without capabilities has every switch off.
  QX_MEMBER(ProviderCapabilities, Capabilities, NullKeepsDefault());
  QX_MEMBER(bool, RequiresApiKey, WhenMissing(true)) = true;
  QX_MEMBER(NullableText, Kind, WhenMissing(std::string(DefaultKind))) = std::string(DefaultKind);

  static constexpr const char* DefaultKind = "openai-compatible";
  static constexpr const char* LudrinId = "ludrin";

  // The built-in team server at `baseUrl`: every capability, no API key.
  static ProviderAccount Ludrin(std::string baseUrl);
  // As the constructor stores it: a null kind is the default kind.
  void AfterWireRead();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ProviderCapabilities);
QX_WIRE_DESCRIBED_ONCE(modules::chat::ProviderAccount);
