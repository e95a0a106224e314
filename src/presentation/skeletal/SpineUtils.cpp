/*
 * Turns each request to the skeleton into a function that WhenReady runs at once or hands to a
 * waiting routine. Each kind of request has its own handle, through which a newer one stops an
 * older one. Pausing takes a separate path: a flag records the wish at once, and a routine changes
 * the update mode when CanPause allows it. Protected plays move a key on, which turns away
 * unprotected plays that hold an older one.
 */
#include "presentation/skeletal/SpineUtils.h"

#include <utility>

#include "engine/motion/SkeletonData.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/routines/CallbackUlts.h"
#include "foundation/routines/CoroutineRunner.h"

namespace TovixUlts {
namespace {

constexpr int kFramesBeforePausing = 3;

void LogMissingSkin(const std::string& name) { Log::Error("Name skin {} is null", name); }

// Unknown names are logged and skipped, so the result may hold fewer skins than were asked for, or
// none.
Skin Combine(const SkeletonData& data, std::string name, const std::vector<std::string>& nameSkins) {
  Skin combined{.name = std::move(name)};
  for (const std::string& nameSkin : nameSkins) {
    if (const Skin* skin = data.FindSkin(nameSkin)) {
      combined.Add(*skin);
    } else {
      LogMissingSkin(nameSkin);
    }
  }
  return combined;
}

/// Empty when the data has none of them.
std::string FirstKnownSkin(const SkeletonData& data, const std::vector<std::string>& nameSkins, bool logMissing) {
  // Names after the first match are not looked at here, and so not logged here either.
  for (const std::string& name : nameSkins) {
    if (data.FindSkin(name)) return name;
    if (logMissing) LogMissingSkin(name);
  }
  return {};
}

}  // namespace

template <class Function>
void SpineUtils::WhenReady(RoutineHandle& slot, Bound<Function> request) {
  // Stopped even when the skeleton is ready now, or an older request still waiting could act
  // afterwards and undo this one.
  slot.Stop();
  if (IsReady()) {
    request.function(*_skeleton);
  } else {
    slot = Start(AwaitReady(std::move(request)));
  }
}

void SpineUtils::SetAnimation(std::string nameAnim, bool loop, float timeScale, Action callBack, Action callBackStart,
                              float mixDuration) {
  TrackEntry entry{.loop = loop,
                   .timeScale = timeScale,
                   .mixDuration = mixDuration,
                   .onStart = std::move(callBackStart),
                   .onComplete = std::move(callBack)};
  // The name is looked up when the request acts, in the data the skeleton has by then. The entry
  // is moved out on playing, so the function is good for one run.
  WhenReady(waitAnimation, Bind([name = std::move(nameAnim), entry = std::move(entry)](Skeleton& skeleton) mutable {
              entry.animation = skeleton.data->FindAnimation(name);
              if (!entry.animation) return Log::Error("{} is null", name);
              skeleton.Play(std::move(entry));
            }));
}

void SpineUtils::SetAnimProtect(std::string nameAnim, bool loop, float timeScale, Action callBack, Action callBackStart,
                                float mixDuration) {
  // The key moves on before the play. A caller that took CheckAnimProtect just before holds the
  // key that now becomes current, and can follow up with SetAnimNonProtect until the next
  // protected play.
  CancelAllAnimNonProtect();
  SetAnimation(std::move(nameAnim), loop, timeScale, std::move(callBack), std::move(callBackStart), mixDuration);
}

void SpineUtils::SetAnimNonProtect(std::string nameAnim, bool loop, int checkAnimProtectWhenCallProtect,
                                   float timeScale, Action callBack, Action callBackStart, float mixDuration) {
  // The key is checked at the call, not when a waiting request acts. A later protected play still
  // replaces a waiting one, since both use waitAnimation.
  if (checkAnimProtectWhenCallProtect != _checkAnimProtect) return;
  SetAnimation(std::move(nameAnim), loop, timeScale, std::move(callBack), std::move(callBackStart), mixDuration);
}

int SpineUtils::AddCheckProtect(int check) { return CallbackUlts::AddCheckProtect(check); }

void SpineUtils::SetSkin(std::vector<std::string> nameSkins) {
  WhenReady(waitSetskin, Bind([names = std::move(nameSkins)](Skeleton& skeleton) {
              // An empty list gives a skin with no name and no parts.
              skeleton.SetSkin(Combine(*skeleton.data, names.empty() ? "" : names.front(), names));
            }));
}

void SpineUtils::SetDataAsset(const SkeletonData* asset, std::vector<std::string> nameSkins, bool checkSkinNull) {
  if (!asset) return Log::Error("The skeleton data is null");
  WhenReady(waitSetDataAsset, Bind([asset, names = std::move(nameSkins), checkSkinNull](Skeleton& skeleton) {
              skeleton.data = asset;
              // The data and initial skin are set before Initialize, and the combined skin is put
              // on after it. The combined skin takes the name of the first skin found, not simply
              // the first in the list.
              skeleton.initialSkin = FirstKnownSkin(*asset, names, checkSkinNull);
              skeleton.Initialize();
              skeleton.SetSkin(Combine(*asset, skeleton.initialSkin, names));
            }));
}

void SpineUtils::SetAnimationStateEvent(Skeleton::EventHandler handler, bool isAdd) {
  // A fresh handle for each call leaves WhenReady nothing to stop, so several handlers can wait
  // side by side.
  RoutineHandle neverStopped;
  WhenReady(neverStopped, Bind([handler = std::move(handler), isAdd](Skeleton& skeleton) {
              isAdd ? skeleton.onEvent.Add(handler) : skeleton.onEvent.Remove(handler);
            }));
}

void SpineUtils::SetFade(float value, float time) {
  // Unlike the requests above, this does not wait for readiness, and does nothing unless the node
  // has a UI skeleton.
  if (const Ref<::UiSkeleton> skeleton = UiSkeleton()) Tween::Fade(*skeleton, value, time);
}

void SpineUtils::PauseUpdate() {
  // Set at once, though the mode may change some frames later, so that Refresh already knows of
  // the pause.
  isPausedLogic = true;
  RequestUpdateMode(Skeleton::UpdateMode::None);
}

void SpineUtils::ResumeUpdate(Skeleton::UpdateMode updateMode) {
  isPausedLogic = false;
  RequestUpdateMode(updateMode);
}

void SpineUtils::SetTimeOfAnimation(float playTime) {
  WhenReady(waitSetTime, Bind([playTime](Skeleton& skeleton) { skeleton.Seek(playTime); }));
}

void SpineUtils::SetScaleX(float scale) {
  WhenReady(waitSetScaleX, Bind([scale](Skeleton& skeleton) { skeleton.scale.x = scale; }));
}

void SpineUtils::SetScaleY(float scale) {
  WhenReady(waitSetScaleY, Bind([scale](Skeleton& skeleton) { skeleton.scale.y = scale; }));
}

std::string_view SpineUtils::CurrentAnimationName() {
  const Ref<Skeleton> skeleton = SkeletonComponent();
  const TrackEntry* entry = skeleton ? skeleton->Current() : nullptr;
  return entry ? entry->animation->name : std::string_view();
}

std::string SpineUtils::CurrentSkinName() {
  const Ref<Skeleton> skeleton = SkeletonComponent();
  return skeleton ? skeleton->SkinName() : "";
}

Ref<Skeleton> SpineUtils::SkeletonComponent() {
  // The component is kept once found, and looked for again on each call until then.
  if (!_skeleton) _skeleton = GetNode().Get<Skeleton>();
  if (!_skeleton) Log::Error("Cannot get component");
  return _skeleton;
}

void SpineUtils::OnCreate() { _createdAtFrame = Time::Frame(); }

bool SpineUtils::CanPause() const {
  // A node created in frame 10 can change mode from frame 13. Before OnCreate has run there is no
  // frame to count from, so the change waits.
  return _createdAtFrame && Time::Frame() >= *_createdAtFrame + kFramesBeforePausing;
}

RoutineHandle SpineUtils::Start(Routine routine) {
  return CoroutineRunner::Instance()->StartRoutine(std::move(routine), *this);
}

// The call to SkeletonComponent comes first because it fills _skeleton, which WhenReady and
// AwaitReady then use directly.
bool SpineUtils::IsReady() { return SkeletonComponent() && _skeleton->IsReady(); }

Routine SpineUtils::AwaitReady(Request request) {
  // Not a frame later: a node that is switched on right after the request would be drawn once without it.
  co_await Until([this] { return IsReady(); });
  request(*_skeleton);
}

void SpineUtils::RequestUpdateMode(Skeleton::UpdateMode updateMode) {
  // PauseAfter shares this handle, so an explicit pause or resume also cancels the pause that a
  // refresh has planned.
  waitPausing.Stop();
  waitPausing = Start(ChangeUpdateMode(updateMode));
}

Routine SpineUtils::ChangeUpdateMode(Skeleton::UpdateMode updateMode) {
  while (!CanPause()) co_await NextFrame;
  if (const Ref<Skeleton> skeleton = SkeletonComponent()) {
    skeleton->updateMode = updateMode;
    // Follows the flag as it stands when the change happens, not the mode that was passed in.
    if (UiSkeleton()) skeleton->freeze = isPausedLogic;
  }
}

void SpineUtils::Refresh(int framesBeforePausing) {
  WhenReady(waitUpdateAnim, Bind([this, framesBeforePausing](Skeleton& skeleton) {
              // An update of zero seconds refreshes the pose without moving the animation on.
              if (!isPausedLogic) return skeleton.Update(0);
              ResumeUpdate();
              skeleton.Update(0);
              // ResumeUpdate has just put its own routine in this handle; it is stopped before the
              // delayed pause takes its place.
              waitPausing.Stop();
              waitPausing = Start(PauseAfter(framesBeforePausing));
            }));
}

Routine SpineUtils::PauseAfter(int frames) {
  if (frames > 0) co_await Frames(frames);
  // ResumeUpdate cleared the flag during the refresh. It must be set again before
  // ChangeUpdateMode, which reads it for freeze.
  isPausedLogic = true;
  co_await ChangeUpdateMode(Skeleton::UpdateMode::None);
}

}  // namespace TovixUlts
