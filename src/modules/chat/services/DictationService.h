#pragma once

#include <memory>

#include "modules/chat/contracts/Dictation.h"

namespace modules::chat {

// Hold-to-talk dictation: Begin starts recording, EndAsync stops it and transcribes. Used from the
// render thread.
class DictationService {
 public:
  // Without a recorder, NoAudioRecorder; without a transcriber, NoTranscriber.
  explicit DictationService(std::shared_ptr<IAudioRecorder> recorder = nullptr,
                            std::shared_ptr<ISpeechTranscriber> transcriber = nullptr);

  bool IsRecording() const { return recording_; }
  // Nothing while recording; a recorder that cannot start throws and nothing is recording.
  void Begin();
  // TooShort without a recording; NothingHeard when the transcription is only white space.
  base::Task<DictationResult> EndAsync(base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IAudioRecorder> recorder_;
  std::shared_ptr<ISpeechTranscriber> transcriber_;
  bool recording_ = false;
};

}  // namespace modules::chat
