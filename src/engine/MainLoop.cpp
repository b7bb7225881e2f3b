/*
 * Translates SDL events into input and pause calls and runs the engine at a steady pace until it
 * is told to leave. Closing the window and the signals set one shared flag, while Engine::Stop is
 * noticed through its reason. After that the engine keeps stepping, without drawing or reading
 * events, until pending writes and sends are done or time runs out.
 */
#include "engine/MainLoop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Input.h"

namespace urchin {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::seconds kLongestFarewell{3};
constexpr int kPausedNapMilliseconds = 200;

// Atomic because the signal handler writes it; setting this flag is all the handler does.
std::atomic<bool> isLeaving = false;

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// When SDL took the event in, on the engine's clock, which times double clicks. SDL 2 stamps an event as it reads
/// it from the system, at the poll before a frame, so a click made during a long frame counts from the next poll.
int64_t TimeOf(const SDL_Event& event, const Engine& engine) {
  // Unsigned subtraction stays right when SDL's 32-bit millisecond counter wraps: a stamp of
  // 4294967290 read at 4 gives an age of 10.
  const Uint32 age = SDL_GetTicks() - event.common.timestamp;
  return engine.Elapsed() - int64_t{age} * kTicksPerMillisecond;
}

void HandleKey(const SDL_Keysym& key, Input& input) {
  if (key.sym == SDLK_BACKSPACE) input.PressKey(Key::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.PressKey(Key::Enter);
  if (key.sym == SDLK_ESCAPE) input.PressKey(Key::Escape);
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
    // SDL hands over a copy that the caller must release with SDL_free.
    char* pasted = SDL_GetClipboardText();
    input.Type(pasted);
    SDL_free(pasted);
  }
}

void HandleEvent(const SDL_Event& event, Engine& engine) {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_QUIT: isLeaving = true; break;
    case SDL_MOUSEMOTION: input.MoveTo(Point(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.Scroll(event.wheel.preciseY); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Moves first, so that the press or release lands where the button event happened even if no
      // motion event preceded it.
      input.MoveTo(Point(event.button.x, event.button.y));
      event.type == SDL_MOUSEBUTTONDOWN ? input.Press(TimeOf(event, engine)) : input.Release(TimeOf(event, engine));
      break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym, input); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      input.Compose(event.editExt.text);
      // For the extended event SDL allocates the text and leaves freeing it to the application,
      // unlike the fixed buffer in the plain one.
      SDL_free(event.editExt.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
      // Restoring a window can send several of these; SetPaused ignores a repeated value.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN) {
        engine.SetPaused(false);
      }
      break;
    default: break;
  }
}

/// No frames run, but what the pause has sent still goes out.
void Doze() {
  // With requests active it waits on the network, otherwise on SDL. Either wait is limited, so the
  // loop soon polls events again. Passing null leaves a waking event in the queue for that poll.
  if (HttpClient& http = HttpClient::Instance(); http.ActiveCount() > 0) {
    http.Wait(kPausedNapMilliseconds);
  } else {
    SDL_WaitEventTimeout(nullptr, kPausedNapMilliseconds);
  }
}

}  // namespace

void RunMainLoop(Engine& engine, const LoopHooks& hooks) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isLeaving = true; });

  auto nextFrame = Stopwatch::now();
  const auto sleepUntilNextFrame = [&] {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine.targetFrameRate;
    // Counts from the previous deadline, so small oversleeps do not add up. A late frame resets
    // the schedule instead of causing a rush: at 60 frames per second, one that takes 40 ms is
    // followed at once by the next, which again has a full 16.7 ms.
    nextFrame = std::max(nextFrame + period, Stopwatch::now());
    std::this_thread::sleep_until(nextFrame);
  };

  while (!isLeaving && !engine.StopReason()) {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
    if (engine.IsPaused()) {
      Doze();
      continue;
    }
    engine.Step();
    engine.Draw();
    engine.GetWindow().Present();
    if (hooks.onPresented) hooks.onPresented();
    sleepUntilNextFrame();
  }

  // Pausing first lets the tree's listeners start their last writes and sends before the wait. If
  // the window was already minimised, they are not told again.
  engine.SetPaused(true);
  if (!engine.StopReason() && hooks.onLeaving) hooks.onLeaving();
  const auto isSaving = [&] { return hooks.isSaving && hooks.isSaving(); };
  // Saving holds the loop open without a limit here and keeps pushing the deadline back: if a
  // write ends after 5 s, sends have until about 8 s. The isSending hook is called unchecked and
  // must be set; the other hooks may be empty.
  for (auto deadline = Stopwatch::now() + kLongestFarewell;
       isSaving() || (hooks.isSending() && Stopwatch::now() < deadline);) {
    if (isSaving()) deadline = Stopwatch::now() + kLongestFarewell;
    // Stepping goes on because it is what polls HTTP.
    engine.Step();
    sleepUntilNextFrame();
  }
}

}  // namespace urchin
