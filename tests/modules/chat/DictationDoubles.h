#pragma once

#include <string>
#include <utility>

#include "modules/chat/contracts/Dictation.h"

namespace modules::chat::test {

// A recorder that always has a few bytes to hand over.
class HeardRecorder final : public IAudioRecorder {
 public:
  void Start() override {}
  AudioRecording Stop() override { return {1, 2, 3}; }
};

// Hears the same text in every recording.
class FixedTranscriber final : public ISpeechTranscriber {
 public:
  explicit FixedTranscriber(std::string text) : text_(std::move(text)) {}
  base::Task<std::string> TranscribeAsync(AudioRecording, base::CancellationToken) override {
    co_return text_;
  }

 private:
  std::string text_;
};

}  // namespace modules::chat::test
