/*
 * Runs the test player's game on a real desktop and times its frames. Desktop wraps the
 * DesktopHost and offers itself as the game's screen, so that each draw list passes through it on
 * the way to the window; that is the moment when the game's own share is noted.
 * WindowPlayer::RunFrame gathers steps into frames and adds what it knows of the curtain and the
 * play time. Until LaunchInWindow makes the Desktop, calls go to GameTest instead.
 */
#include "WindowPlayer.h"

#include "Gauges.h"
#include "app/Runtime.h"
#include "host/desktop/DesktopHost.h"
#include "presentation/curtain/LoadingTransitionFX.h"
#include "support/Allocations.h"

namespace bench {
namespace {

using namespace platform;

int PlayTime() { return ZazeVazeSample::GameData::Instance()->PlayTime(); }

bool IsCurtainUp() { return ZazeVaze::LoadingTransitionFX::Instance()->GetNode().Child(0).IsActive(); }

}  // namespace

/// The desktop with the player's hand for a mouse. It notes when the game has done its part of a frame.
class WindowPlayer::Desktop final : public host::Device, private Screen {
 public:
  Desktop(const app::Options& options, Controls& hand)
      : _host({.dataFolder = options.dataFolder, .size = options.size, .paced = false}),
        _window(_host.Platform().screen),
        _hand(hand) {}

  Host Platform() override {
    const Host real = _host.Platform();
    return {*this,      real.rasterizer, _hand,        real.sound,    real.files,
            real.clock, real.workers,    real.network, real.vibrator, real.system};
  }
  SystemInfo& Info() override { return _host.Info(); }
  void SetOnline(bool online) override { _host.SetOnline(online); }

  Frame RunFrame(app::Runtime& game, double seconds) {
    _watch = {};
    _host.NextFrame();
    // Read after NextFrame, so the host's allocations there are not the game's. The stopwatch
    // already runs by then, and its figures include NextFrame.
    _allocationsBefore = AllocationsSoFar();
    game.Update(seconds);
    game.Draw();
    _frame.milliseconds = _watch.Milliseconds();
    return _frame;
  }

 private:
  Vec2 Size() const override { return _window.Size(); }
  Rect SafeArea() const override { return _window.SafeArea(); }
  float Density() const override { return _window.Density(); }
  void SetTargetFrameRate(int framesPerSecond) override { _window.SetTargetFrameRate(framesPerSecond); }
  TextureId CreateTexture(int width, int height) override { return _window.CreateTexture(width, height); }
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    _window.UpdateTexture(texture, x, y, bitmap);
  }
  void DestroyTexture(TextureId texture) override { _window.DestroyTexture(texture); }
  void Draw(const DrawList& frame) override {
    _frame.ownMilliseconds = _watch.Milliseconds();
    _frame.ownAllocations = AllocationsSoFar() - _allocationsBefore;
    _window.Draw(frame);
  }

  // Must stay above _window, which is a reference obtained from it in the constructor.
  host::DesktopHost _host;
  Screen& _window;
  Controls& _hand;
  Stopwatch _watch;
  std::int64_t _allocationsBefore = 0;
  Frame _frame;
};

WindowPlayer::WindowPlayer() = default;

// Quit runs before the members are destroyed, so the game ends while its Desktop still exists.
WindowPlayer::~WindowPlayer() { Quit(); }

void WindowPlayer::LaunchInWindow() {
  // Comes before Launch, so that Hardware() already answers with the window.
  _desktop = std::make_unique<Desktop>(options, Device().controls);
  Launch();
  // The first frame belongs to the start, which has its own measure.
  Step(stepsAFrame);
  _frames.clear();
}

host::Device& WindowPlayer::Hardware() { return _desktop ? *_desktop : GameTest::Hardware(); }

void WindowPlayer::RunFrame(app::Runtime& runtime, double seconds) {
  if (!_desktop) return GameTest::RunFrame(runtime, seconds);
  // With stepsAFrame at 10, nine quiet steps return here and the tenth runs one frame worth 10/60
  // of a second. Input on the fourth step runs a frame of 4/60 at once, so no press waits.
  if (++_stepsSaved < stepsAFrame && Device().controls.IsEmpty()) return;
  const bool hadCurtain = IsCurtainUp();
  const int playTime = PlayTime();
  Frame& frame = _frames.emplace_back(_desktop->RunFrame(runtime, seconds * std::exchange(_stepsSaved, 0)));
  // A frame in which the curtain rises or falls still counts as one without it.
  frame.hasCurtain = hadCurtain && IsCurtainUp();
  frame.endsSecond = PlayTime() != playTime;
}

}  // namespace bench
