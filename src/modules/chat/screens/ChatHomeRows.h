#pragma once

#include <string>

namespace modules::chat {

// A session to pick up on the home page.
struct ChatHomeSessionRow {
  std::string Id;
  std::string Title;
  std::string Detail;

  bool operator==(const ChatHomeSessionRow&) const = default;
  std::string ToString() const {
    return "ChatHomeSessionRow { Id = " + Id + ", Title = " + Title + ", Detail = " + Detail + " }";
  }
};

// A project of the home page's projects column.
struct ChatHomeProjectRow {
  std::string Id;
  std::string Name;
  std::string Detail;

  bool operator==(const ChatHomeProjectRow&) const = default;
  std::string ToString() const {
    return "ChatHomeProjectRow { Id = " + Id + ", Name = " + Name + ", Detail = " + Detail + " }";
  }
};

// An agent chip of the home page.
struct ChatHomeAgentChip {
  std::string Id;
  std::string Name;

  bool operator==(const ChatHomeAgentChip&) const = default;
  std::string ToString() const { return "ChatHomeAgentChip { Id = " + Id + ", Name = " + Name + " }"; }
};

}  // namespace modules::chat
