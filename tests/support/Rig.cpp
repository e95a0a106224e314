/*
 * Runs an app runtime frame by frame on a headless host and feeds it input as a user would. An
 * input call pushes one event to the host's controls and steps one frame; waits, slides and
 * conditions come down to the same stepping. The runtime exists only between a boot and a quit
 * while the host stays, and calls that need a runtime throw when there is none.
 */
#include "support/Rig.h"

#include <cmath>

#include "app/Runtime.h"
#include "engine/draw/Camera.h"

using Kind = platform::InputEvent::Kind;

Rig::Rig(app::Options startOptions, std::uint64_t seed, Origin origin)
    : options(std::move(startOptions)),
      _host(options.dataFolder.empty() ? _temporary.emplace().Path() : options.dataFolder, seed, options.verbose),
      _origin(origin) {
  // From here on the options name the folder in use, even a temporary one, so later runs find the
  // same data.
  options.dataFolder = _host.files.DataFolder();
  _host.screen.size = options.size;
}

Rig::~Rig() { Quit(); }

void Rig::Boot(Catalog catalog) {
  // The old runtime is destroyed before the next is constructed, so two never share the host.
  Quit();
  _runtime = std::make_unique<app::Runtime>(Hardware(), std::move(catalog), options);
}

host::StandIns& Rig::StandIns() { return Running().StandIns(); }

void Rig::Start(std::string_view scene) { Running().Start(scene); }

void Rig::Quit() {
  _runtime.reset();
  _host.EndRun();
}

void Rig::Step(int frames, double secondsEach) {
  app::Runtime& runtime = Running();
  for (int frame = 0; frame < frames; ++frame) RunFrame(runtime, secondsEach);
}

void Rig::RunFrame(app::Runtime& runtime, double seconds) {
  _host.BeginFrame(seconds);
  runtime.Update(seconds);
  if (drawEveryFrame) runtime.Draw();
  _host.EndFrame();
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is 0.6 of a frame and runs one, and 0.005 s
// runs none.
void Rig::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Rig::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before each frame and once more after the last, so even a limit of 0
  // seconds asks it once. The default of 30 seconds allows 1,800 frames.
  for (long left = std::lround(seconds / kFrameSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Rig::Press(Vec2 point) {
  _pointer = point;
  Send({Kind::Press, Flipped(_pointer)});
}

void Rig::Move(Vec2 point) {
  _pointer = point;
  Send({Kind::Move, Flipped(_pointer)});
}

void Rig::Release() { Send({Kind::Release, Flipped(_pointer)}); }

// `_pointer` stays as it was, so a later Release still happens where the last press or move was.
void Rig::Wheel(Vec2 point, Vec2 notches) { Send({Kind::Wheel, Flipped(point), notches}); }

void Rig::Back() { Send({Kind::Back}); }

void Rig::Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }

void Rig::Backspace() { Send({Kind::Backspace}); }

void Rig::SetFocus(bool hasFocus) { Send({.kind = Kind::Focus, .on = hasFocus}); }

void Rig::SetPaused(bool paused) { Send({.kind = Kind::Pause, .on = paused}); }

void Rig::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Rig::Slide(Vec2 to, int frames) {
  // Move updates `_pointer`, so each step covers 1/left of the way that remains: from 0 to 12 in 3
  // frames it goes to 4, 8 and 12.
  for (int left = frames; left > 0; --left) Move(_pointer + (to - _pointer) / static_cast<float>(left));
}

void Rig::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  Slide(to, frames);
  Release();
}

Vec2 Rig::ScreenPoint(Vec2 worldPoint) const {
  const Rect view = Camera::MainView();
  // The place becomes a share of the camera's view, then pixels from the bottom left, then a point
  // in the rig's own origin, which Press takes.
  return Flipped((worldPoint - view.Min()) / view.Size() * _host.screen.size);
}

Vec2 Rig::ScreenPoint(const Node& node) const { return ScreenPoint(node.WorldRect().Center()); }

void Rig::Draw() { Running().Draw(); }

platform::Bitmap Rig::Picture() {
  Draw();
  return _host.screen.Picture();
}

void Rig::Shot(const std::string& pngPath) {
  Draw();
  _host.screen.SavePicture(pngPath);
}

app::Runtime& Rig::Running() {
  if (!_runtime) throw std::logic_error("The game is not running");
  return *_runtime;
}

Vec2 Rig::Flipped(Vec2 point) const {
  // The flip is its own inverse, so it serves both directions: on a screen 1000 high, 200 becomes
  // 800 and 800 becomes 200.
  return _origin == Origin::TopLeft ? Vec2{point.x, _host.screen.size.y - point.y} : point;
}

void Rig::Send(platform::InputEvent event) {
  _host.controls.Push(std::move(event));
  Step();
}
