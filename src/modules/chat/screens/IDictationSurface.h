#pragma once

#include <string>

namespace modules::chat {

// What the dictation wiring drives on a conversation pane: the listening state it shows, a notice in
// place of the placeholder, and the transcribed text.
class IDictationSurface {
 public:
  // 0 idle, 1 listening, 2 transcribing.
  enum class DictationState { Idle = 0, Listening = 1, Transcribing = 2 };

  virtual ~IDictationSurface() = default;
  virtual DictationState Dictation() const = 0;
  virtual void SetDictation(DictationState state) = 0;
  virtual void ShowDictationNotice(const std::string& text) = 0;
  virtual void AcceptDictation(const std::string& text, bool sendNow) = 0;
};

}  // namespace modules::chat
