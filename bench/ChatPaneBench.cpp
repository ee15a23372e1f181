// The conversation pane streaming a long reply: 10,000 tokens arrive ten per frame, and each frame
// applies what arrived, lays the pane out and draws it. Reports the median and the first and last
// frames of the pane's own work (apply and layout), so a reply that grows costlier to extend frame by
// frame shows as a rising last/first ratio, and the same figures for the drawing that follows.
// Then a loaded conversation of 100 to 100,000 messages (about 100 bytes each): the first frame after
// loading it, a settled frame, and frames scrolling up through it a wheel step at a time. And a short
// delta into a reply of 10 KB to 1 MB, timed as the window's frame. And the same frames for a stored chat
// whose message carries an attached text of 10 KB to 10 MB. And a stored chat whose reply is one fenced
// code block of 10 KB or 2 MB (the frame that opens it again, settled and scrolling frames), and one
// whose message carries a PNG of 1, 100 or 256 megapixels: what the frames pay while it is decoded off
// them, how long the decode takes, and the pixels the thumbnail keeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "base/Task.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/Thumbnail.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace chat = modules::chat;

constexpr int Tokens = 10000;
constexpr int TokensPerFrame = 10;

// Hands the streamer one batch of tokens per release and waits until the pane's background task has
// put the whole batch into the pane's buffer, so every measured frame applies exactly one batch.
struct Faucet {
  explicit Faucet(std::size_t count = Tokens / TokensPerFrame) : batches(count) {}
  std::vector<base::TaskCompletionSource<bool>> batches;
  std::size_t released = 0;
  // Batches the stream has finished handing on.
  std::atomic<std::size_t> delivered{0};
  void Release() {
    batches[released++].TrySetResult(true);
    while (delivered.load() < released) std::this_thread::yield();
  }
};

std::string TokenText(int i) {
  if (i % 120 == 119) return ".\n\n";
  if (i % 40 == 39) return ", and `InsertRow` ";
  return i % 7 == 0 ? " grid" : " rows";
}

base::AsyncGenerator<chat::ChatDelta> Stream(std::shared_ptr<Faucet> faucet) {
  int token = 0;
  for (auto& batch : faucet->batches) {
    // Reaching the next wait means the consumer took every delta of the batch before.
    faucet->delivered.store(static_cast<std::size_t>(token / TokensPerFrame));
    auto ready = batch.GetTask();
    co_await std::move(ready);
    for (int i = 0; i < TokensPerFrame; ++i) {
      chat::ChatDelta delta;
      delta.TextDelta = TokenText(token++);
      co_yield delta;
    }
  }
  faucet->delivered.store(faucet->batches.size());
}

void BM_StreamTenThousandTokens(benchmark::State& state) {
  for (auto _ : state) {
    auto faucet = std::make_shared<Faucet>();
    auto pane = std::make_shared<chat::ChatPanel>();
    pane->SetStreamer([faucet](chat::ChatRequest, base::CancellationToken) { return Stream(faucet); });
    pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
    tirsane::UiScene scene;
    scene.SetRoot(pane);
    auto target = tirsane::gfx::Surface::Create(900, 700);
    pane->Send("Explain how grid rows are inserted.");
    for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);

    // Each frame: the pane's own work (Flush applies the batch, then the layout), then the rest of the
    // scene's frame, which is mostly Cairo drawing the visible text.
    std::vector<double> applied;
    std::vector<double> drawn;
    auto since = [](std::chrono::steady_clock::time_point start) {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    while (faucet->released < faucet->batches.size()) {
      faucet->Release();
      auto start = std::chrono::steady_clock::now();
      pane->Update(0.016f);
      pane->Layout();
      applied.push_back(since(start));
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      drawn.push_back(since(start));
    }
    pane->Stop();
    auto median = [](std::vector<double> values) {
      std::sort(values.begin(), values.end());
      return values[values.size() / 2];
    };
    // First and last as the mean of ten frames, so one scheduling hiccup does not decide the ratio.
    auto mean = [](const std::vector<double>& values, std::size_t from) {
      double sum = 0;
      for (std::size_t i = from; i < from + 10; ++i) sum += values[i];
      return sum / 10;
    };
    const double first = mean(applied, 0);
    const double last = mean(applied, applied.size() - 10);
    state.counters["apply_median_ms"] = median(applied);
    state.counters["apply_first_ms"] = first;
    state.counters["apply_last_ms"] = last;
    state.counters["apply_last_over_first"] = last / first;
    state.counters["draw_median_ms"] = median(drawn);
    state.counters["draw_last_over_first"] = mean(drawn, drawn.size() - 10) / mean(drawn, 0);
  }
}
BENCHMARK(BM_StreamTenThousandTokens)->Unit(benchmark::kMillisecond)->Iterations(1);

// A settled pane with a short conversation: the cost of a frame with nothing streaming.
void BM_IdleFrame(benchmark::State& state) {
  auto pane = std::make_shared<chat::ChatPanel>();
  pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
  pane->LoadTranscript(
      {{chat::ChatRole::User, "How are grid rows inserted?", nullptr},
       {chat::ChatRole::Assistant, "Through `InsertRow`, which also repairs the row spans.", nullptr}});
  tirsane::UiScene scene;
  scene.SetRoot(pane);
  auto target = tirsane::gfx::Surface::Create(900, 700);
  for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
  for (auto _ : state) scene.Render(target->Canvas(), 0.016f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

// The staged-prompts drawer over 10,000 and 100,000 staged prompts: its open (the footer link and the
// frame after it) and its close by Escape (the key and the frame after it), each as one timing.
void BM_StagedDrawer(benchmark::State& state) {
  auto pane = std::make_shared<chat::ChatPanel>();
  pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    pane->Composer()->SetText("Check the booking of container " + std::to_string(i) + " before the cut-off");
    pane->StageDraft();
  }
  tirsane::UiScene scene;
  scene.SetRoot(pane);
  auto target = tirsane::gfx::Surface::Create(900, 700);
  for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
  scene.SetFocus(pane->Composer().get());
  std::vector<double> opens;
  std::vector<double> closes;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    pane->StagedLink()->Clicked.Invoke();
    scene.Render(target->Canvas(), 0.016f);
    opens.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    start = std::chrono::steady_clock::now();
    scene.KeyDown(tirsane::KeyEvent{.Key = tirsane::Key::Escape});
    scene.Render(target->Canvas(), 0.016f);
    closes.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(opens.begin(), opens.end());
  std::sort(closes.begin(), closes.end());
  state.counters["open_ms"] = opens[opens.size() / 2];
  state.counters["close_ms"] = closes[closes.size() / 2];
}
BENCHMARK(BM_StagedDrawer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

std::vector<chat::ChatMessage> Conversation(int messages) {
  std::vector<chat::ChatMessage> conversation;
  conversation.reserve(static_cast<std::size_t>(messages));
  for (int i = 0; i < messages; ++i) {
    const std::string n = std::to_string(i);
    if (i % 2 == 0) {
      conversation.push_back(
          {chat::ChatRole::User, "How do I insert row " + n + " without breaking the spans?", nullptr});
    } else {
      conversation.push_back({chat::ChatRole::Assistant,
                              "Use `InsertRow` at **index " + n +
                                  "**; it repairs the spans.\n\n- shift rows\n- keep "
                                  "the selection",
                              nullptr});
    }
  }
  return conversation;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Mixed blocks as a model writes them, repeated to the reply's size.
constexpr char kReplyBlock[] =
    "## Booking the slot\n\n"
    "The container **QXRU 123456-7** left the yard at 14:30 and reached *Venlo* before the gate closed; "
    "the driver booked it through `BookSlot`, which checks the terminal's window first.\n\n"
    "1. The terminal confirms the slot.\n2. The planner attaches it to the leg.\n\n"
    "```python\ndef eta(leg):\n    return leg.due - 2\n```\n\n"
    "| Container | Terminal | Weight |\n|:--|:-:|--:|\n| QXRU 1 | Rotterdam | 28450 |\n\n";

// The first batch is the reply so far, each later one a short delta.
base::AsyncGenerator<chat::ChatDelta> LongReply(std::shared_ptr<Faucet> faucet, std::string prefix) {
  for (std::size_t i = 0; i < faucet->batches.size(); ++i) {
    faucet->delivered.store(i);
    auto ready = faucet->batches[i].GetTask();
    co_await std::move(ready);
    chat::ChatDelta delta;
    delta.TextDelta = i == 0 ? std::move(prefix) : std::string(" and more");
    co_yield delta;
  }
  faucet->delivered.store(faucet->batches.size());
}

// A delta streamed into a reply of 10 KB, 100 KB and 1 MB, timed as the window draws it: the whole
// reply arrives in one delta and is drawn once (first_frame_ms), then every frame takes one more delta
// and runs the scene's frame once (the pane's update and layout, then the drawing), with no warm-up
// the window does not have. A frame should cost the same whatever the reply's length.
void BM_ReplyDelta(benchmark::State& state) {
  constexpr std::size_t Frames = 200;
  std::string prefix;
  while (prefix.size() < static_cast<std::size_t>(state.range(0))) prefix += kReplyBlock;
  prefix += "The answer goes on and on";
  std::vector<double> firsts;
  std::vector<double> frames;
  auto since = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    auto faucet = std::make_shared<Faucet>(Frames + 1);
    auto pane = std::make_shared<chat::ChatPanel>();
    pane->SetStreamer(
        [faucet, prefix](chat::ChatRequest, base::CancellationToken) { return LongReply(faucet, prefix); });
    pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
    tirsane::UiScene scene;
    scene.SetRoot(pane);
    auto target = tirsane::gfx::Surface::Create(900, 700);
    pane->Send("Explain how a slot is booked.");
    faucet->Release();
    auto start = std::chrono::steady_clock::now();
    scene.Render(target->Canvas(), 0.016f);
    firsts.push_back(since(start));

    while (faucet->released < faucet->batches.size()) {
      faucet->Release();
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      frames.push_back(since(start));
    }
    // The transcript's height past the window: shows the whole reply was laid out.
    state.counters["scroll_extent_px"] = pane->Transcript()->MaxOffset();
    pane->Stop();
  }
  state.counters["first_frame_ms"] = Median(firsts);
  state.counters["frame_median_ms"] = Median(frames);
  std::sort(frames.begin(), frames.end());
  state.counters["frame_p90_ms"] = frames[frames.size() * 9 / 10];
}

BENCHMARK(BM_ReplyDelta)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A loaded conversation: the frame that loads it, a settled frame, and frames scrolling up through it a
// wheel step at a time. The messages are handed over as an opened chat's are, made off the frame and
// shared with the pane.
void LoadedFrames(benchmark::State& state, const std::vector<chat::ChatMessage>& conversation) {
  std::vector<double> firsts;
  std::vector<double> settled;
  std::vector<double> scrolls;
  double scrollMax = 0;
  auto since = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    auto pane = std::make_shared<chat::ChatPanel>();
    pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
    tirsane::UiScene scene;
    scene.SetRoot(pane);
    auto target = tirsane::gfx::Surface::Create(900, 700);
    scene.Render(target->Canvas(), 0.016f);

    std::vector<chat::ChatPanel::SharedMessage> shared;
    shared.reserve(conversation.size());
    for (const auto& message : conversation)
      shared.push_back(std::make_shared<const chat::ChatMessage>(message));
    auto start = std::chrono::steady_clock::now();
    pane->LoadSharedTranscript(std::move(shared));
    scene.Render(target->Canvas(), 0.016f);
    firsts.push_back(since(start));

    for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
    std::vector<double> frames;
    for (int i = 0; i < 30; ++i) {
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      frames.push_back(since(start));
    }
    settled.push_back(Median(frames));

    // A wheel step up per frame, as a reader going back through the conversation.
    frames.clear();
    for (int i = 0; i < 200; ++i) {
      pane->Transcript()->OnScroll(1, 0);
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      frames.push_back(since(start));
    }
    scrolls.push_back(Median(frames));
    scrollMax = std::max(scrollMax, *std::max_element(frames.begin(), frames.end()));
  }
  state.counters["first_frame_ms"] = Median(firsts);
  state.counters["settled_frame_ms"] = Median(settled);
  state.counters["scroll_median_ms"] = Median(scrolls);
  state.counters["scroll_max_ms"] = scrollMax;
}

void BM_Transcript(benchmark::State& state) {
  LoadedFrames(state, Conversation(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Transcript)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A stored chat whose first message carries an attached text file of 10 KB to 10 MB, as Add puts it in
// the message, and a short reply: the frame that opens it, a settled frame and wheel steps up through the
// text. Each tenfold of the file should cost at most twice the frame: the bubble lays out a part of the
// text and offers the rest.
void BM_AttachedText(benchmark::State& state) {
  std::string file;
  for (int line = 1; file.size() < static_cast<std::size_t>(state.range(0)); ++line)
    file += "line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog\n";
  LoadedFrames(state,
               {{chat::ChatRole::User, "Please read this.\n\n`notes.txt`:\n```\n" + file + "\n```", nullptr},
                {chat::ChatRole::Assistant, "Read it: the fox jumps on every line.", nullptr}});
}
BENCHMARK(BM_AttachedText)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CodeBlockReply(benchmark::State& state) {
  const std::string line = "    public double Km { get; init; } = 12.5; // distance of the leg in km\n";
  std::string code;
  while (code.size() < static_cast<std::size_t>(state.range(0))) code += line;
  LoadedFrames(state, {{chat::ChatRole::User, "Show me the file.", nullptr},
                       {chat::ChatRole::Assistant, "Here it is:\n\n```csharp\n" + code + "```\n", nullptr}});
}
BENCHMARK(BM_CodeBlockReply)->Arg(10 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

void AppendChunk(std::string& png, const char* type, const std::string& data) {
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((data.size() >> shift) & 0xFF);
  std::string body = std::string(type, 4) + data;
  png += body;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((crc >> shift) & 0xFF);
}

// A square RGB PNG of about `megapixels`, a gradient deflated row by row: a few hundred kilobytes that
// state a picture of up to a gigabyte, as a user's screenshot of a large plan can.
std::string SquarePng(int side) {
  std::string png("\x89PNG\r\n\x1A\n", 8);
  std::string header;
  for (int value : {side, side})
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((value >> shift) & 0xFF);
  header += std::string("\x08\x02\x00\x00\x00", 5);
  AppendChunk(png, "IHDR", header);
  z_stream z{};
  deflateInit(&z, 6);
  std::string compressed;
  std::vector<unsigned char> row(static_cast<std::size_t>(side) * 3 + 1);
  std::vector<unsigned char> out(1 << 20);
  for (int y = 0; y <= side; ++y) {
    if (y < side) {
      row[0] = 0;
      for (int x = 0; x < side; ++x) {
        row[1 + x * 3] = static_cast<unsigned char>(x * 255 / side);
        row[2 + x * 3] = static_cast<unsigned char>(y * 255 / side);
        row[3 + x * 3] = 0x80;
      }
      z.next_in = row.data();
      z.avail_in = static_cast<uInt>(row.size());
    }
    const int flush = y == side ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      compressed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
  }
  deflateEnd(&z);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", {});
  return png;
}

// Argument: the picture's side in pixels (1,000; 10,000; 16,000).
void BM_AttachedImage(benchmark::State& state) {
  const std::string png = SquarePng(static_cast<int>(state.range(0)));
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end());
  std::vector<double> firsts, decodes, worst;
  auto since = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  int keptWidth = 0;
  for (auto _ : state) {
    auto pane = std::make_shared<chat::ChatPanel>();
    pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
    tirsane::UiScene scene;
    scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
    scene.SetRoot(pane);
    auto target = tirsane::gfx::Surface::Create(900, 700);
    scene.Render(target->Canvas(), 0.016f);
    const auto start = std::chrono::steady_clock::now();
    pane->LoadTranscript({{chat::ChatRole::User, "What is on this plan?",
                           base::wire::MakeList(std::vector<chat::ChatImage>{{bytes, "image/png"}})}});
    scene.Render(target->Canvas(), 0.016f);
    firsts.push_back(since(start));
    const auto thumbnail = pane->Rows()[0]->Thumbnails()[0];
    double longest = 0;
    while (!thumbnail->HasImage() && since(start) < 60000) {
      const auto frame = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      longest = std::max(longest, since(frame));
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    decodes.push_back(since(start));
    worst.push_back(longest);
    keptWidth = thumbnail->HasImage() ? thumbnail->Bitmap()->Width() : 0;
  }
  state.counters["first_frame_ms"] = Median(firsts);
  state.counters["decoded_after_ms"] = Median(decodes);
  state.counters["longest_frame_while_decoding_ms"] = Median(worst);
  state.counters["file_kb"] = static_cast<double>(png.size()) / 1024;
  state.counters["thumbnail_width"] = keptWidth;
}
BENCHMARK(BM_AttachedImage)->Arg(1000)->Arg(10000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
