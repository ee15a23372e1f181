#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::chat {

enum class DictationOutcome : std::int32_t { Text = 0, NothingHeard = 1, TooShort = 2 };

struct DictationResult {
  DictationOutcome Outcome = DictationOutcome::Text;
  std::string Text;
  bool operator==(const DictationResult&) const = default;

  static const DictationResult& TooShortResult();
  static const DictationResult& NothingHeardResult();
};

// Recorded sound as the recorder hands it over.
using AudioRecording = std::vector<std::uint8_t>;

class IAudioRecorder {
 public:
  virtual ~IAudioRecorder() = default;
  virtual void Start() = 0;
  virtual AudioRecording Stop() = 0;
};

class ISpeechTranscriber {
 public:
  virtual ~ISpeechTranscriber() = default;
  virtual base::Task<std::string> TranscribeAsync(AudioRecording recording,
                                                  base::CancellationToken cancellation) = 0;
};

// This build records nothing: starting and stopping both fail with NoRecorderMessage.
class NoAudioRecorder final : public IAudioRecorder {
 public:
  static constexpr const char* NoRecorderMessage = "This build has no audio recorder configured.";
  void Start() override;
  AudioRecording Stop() override;
};

// Never reached while the recorder refuses to start.
class NoTranscriber final : public ISpeechTranscriber {
 public:
  base::Task<std::string> TranscribeAsync(AudioRecording recording,
                                          base::CancellationToken cancellation) override;
};

}  // namespace modules::chat
