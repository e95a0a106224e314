#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/scene/Catalog.h"
#include "host/headless/HeadlessHost.h"
#include "support/TemporaryFolder.h"

namespace app {
class Runtime;
}
namespace host {
struct StandIns;
}

/// An engine on the headless host, with a hand to work it. The device outlives the runs that are started on it.
class Rig {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Where a pointer's place is counted from: the engine looks up the screen, a picture down.
  enum class Origin { BottomLeft, TopLeft };

  /// Read at each start.
  app::Options options;
  /// Otherwise a frame is drawn only for a picture.
  bool drawEveryFrame = false;

  /// Without a data folder in the options, the data lies in a temporary one.
  Rig(app::Options startOptions, std::uint64_t seed, Origin origin);
  virtual ~Rig();

  host::HeadlessHost& Device() { return _host; }
  const host::HeadlessHost& Device() const { return _host; }
  /// Of the present run; `options.services` sets up those of the next.
  host::StandIns& StandIns();
  const std::string& DataFolder() const { return options.dataFolder; }
  bool IsRunning() const { return _runtime != nullptr; }
  /// Replaces the scene at once.
  void Start(std::string_view scene);
  /// Ends the run, if there is one.
  void Quit();

  void Step(int frames = 1, double secondsEach = kFrameSeconds);
  /// Runs that many seconds of frames.
  void Wait(double seconds);
  /// Runs frames until the condition holds. False if it still does not after that many seconds.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  // Each of these is one event and one frame.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Wheel(Vec2 point, Vec2 notches);
  void Back();
  void Type(std::string text);
  void Backspace();
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  void Tap(Vec2 point);
  /// Moves the pressed pointer there in a straight line.
  void Slide(Vec2 to, int frames = 10);
  /// Presses, slides and releases without a pause, as a flick does.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  /// Where the pointer must be to lie over a place in the world.
  Vec2 ScreenPoint(Vec2 worldPoint) const;
  /// The middle of a node.
  Vec2 ScreenPoint(const Node& node) const;

  /// Hands the present frame to Device().screen.
  void Draw();
  platform::Bitmap Picture();
  void Shot(const std::string& pngPath);

 protected:
  /// Ends any run and begins another, with an empty scene.
  void Boot(Catalog catalog);
  /// What the next run is started on. Input always goes to Device().controls.
  virtual host::Device& Hardware() { return _host; }
  virtual void RunFrame(app::Runtime& runtime, double seconds);

 private:
  app::Runtime& Running();
  Vec2 Flipped(Vec2 point) const;
  void Send(platform::InputEvent event);

  std::optional<TemporaryFolder> _temporary;
  host::HeadlessHost _host;
  std::unique_ptr<app::Runtime> _runtime;
  Origin _origin;
  Vec2 _pointer{};
};
