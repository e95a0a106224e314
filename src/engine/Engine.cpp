/*
 * Ties one run of the app together around a single running slot, which the constructor claims and
 * the destructor gives back. Update drives a frame in a fixed order: clock and posted work, stage
 * requests, input, ticks, tweens, late ticks, destructions and finally layout, so that Draw finds
 * positions that are up to date. Host and Content read through the same slot and throw while no
 * engine runs.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Workers.h"

namespace {

Engine* running = nullptr;

Engine& Running() {
  if (running == nullptr) throw std::logic_error("No engine is running");
  return *running;
}

void LayOut() {
  Guard([] {
    Canvas::FitAll();
    Layout::Update();
  });
}

}  // namespace

Engine::Engine(const platform::Host& host, Catalog catalog) : _host(host), _catalog(std::move(catalog)) {
  if (running != nullptr) throw std::logic_error("An engine is running already");
  // Claimed before the reset and the opening of the stage, so that code run by them can already
  // reach Host and Content.
  running = this;
  PerRunBase::ResetAll();
  Stage::Get().Open();
}

Engine::~Engine() {
  // Jobs may point into components, and the components' last hooks may start jobs.
  _host.workers.Cancel();
  Stage::Get().Close();
  _host.workers.Cancel();
  _host.files.AwaitChanges();
  PerRunBase::ResetAll();
  // Given back last, since hooks that run while the stage closes may still ask for Host or
  // Content.
  running = nullptr;
}

void Engine::Start(std::string_view scene) {
  Stage::Get().LoadNow(std::string(scene), LoadSceneMode::Single);
  LayOut();
}

void Engine::Update(double seconds) {
  Stage& stage = Stage::Get();
  Time::Advance(seconds);
  MainThread::RunPosted();
  // Carried-out requests get a layout here as well as at the end of the frame, so that first
  // frames and input do not meet a stage without one.
  if (stage.RunRequests()) {
    Renderer::Forget();
    LayOut();
  }
  stage.RunFirstFrames();
  HandleInput();
  // Repeated after input, and again after the tweens, so that what those steps brought in has its
  // first frame before the ticks that follow.
  stage.RunFirstFrames();
  stage.RunTicks();
  Scheduler::Update();
  Tween::UpdateAll();
  stage.RunFirstFrames();
  stage.RunLateTicks();
  stage.RunDestructions();
  LayOut();
}

void Engine::Draw() { Guard(Renderer::Draw); }

bool Engine::IsRunning() { return running != nullptr; }

const platform::Host& Engine::Host() { return Running()._host; }

const Catalog& Engine::Content() { return Running()._catalog; }

void Engine::HandleInput() {
  using enum platform::InputEvent::Kind;
  Input::BeginFrame();
  // With Focus, Press and Release queued, this frame takes the first two and the next frame takes
  // the Release.
  while (const auto event = _host.controls.Poll()) {
    Input::Record(*event);
    EventSystem::Handle(*event);
    if (event->kind == Focus) Stage::Get().TellFocus(event->on);
    if (event->kind == Pause) Stage::Get().TellPause(event->on);
    // What follows waits for the next frame, so that the hooks see each press, release and key where it happened.
    if (event->kind == Press || event->kind == Release || event->kind == Back) break;
  }
}
