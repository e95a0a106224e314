/*
 * Runs one animation at a time over shared SkeletonData and draws the resulting pose. Each tick
 * moves the play's clock, raises the events and callbacks it passes, then rebuilds the pose;
 * drawing turns that pose into bone transforms and puts each slot's sprite on its bone. Handlers
 * may replace the play in the middle of an update, so _playCount rises with every replacement, and
 * the code that calls them compares it before going on with the old play.
 */
#include "engine/motion/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/draw/Painter.h"
#include "engine/motion/SkeletonData.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"

namespace {

// Events are raised strictly after a given time, so a cycle has to begin below 0 for an event at 0
// to count.
constexpr float kBeforeStart = -1;

}  // namespace

const SkeletonData* Skeleton::LoadData(std::string_view path) { return &Resources::Load<SkeletonData>(path); }

void Skeleton::Initialize() {
  _built = data;
  // With no play left, the initial animation shows at once instead of mixing in from the old pose.
  _play.reset();
  ++_playCount;
  if (!_built) return;
  _pose = _mixedFrom = _built->restPose;
  _bones.resize(_built->bones.size());

  const Skin* skin = _built->FindSkin(initialSkin);
  if (!skin && !initialSkin.empty()) Log::Error("The skeleton has no skin \"{}\"", initialSkin);
  SetSkin(skin ? *skin : _built->baseSkin);

  if (const SkeletonAnimation* animation = _built->FindAnimation(initialAnimation)) {
    Play({.animation = animation, .loop = true});
  } else if (!initialAnimation.empty()) {
    Log::Error("The skeleton has no animation \"{}\"", initialAnimation);
  }
}

void Skeleton::SetSkin(const Skin& skin) {
  if (!_built) throw std::logic_error("A skin was set on a skeleton that is not ready");
  _looks = LooksOf(*_built, skin);
  _skinName = skin.name;
}

std::vector<Skeleton::Look> Skeleton::LooksOf(const SkeletonData& data, const Skin& skin) {
  Skin whole = data.baseSkin;
  whole.Add(skin);
  std::vector<int> pictures(data.parts.size(), SkeletonPose::kNothing);
  // A later entry for the same part overwrites an earlier one, and kNothing leaves the part
  // without a sprite.
  for (const Skin::Entry& entry : whole.entries) pictures.at(entry.part) = entry.picture;

  std::vector<Look> looks(pictures.size());
  for (std::size_t part = 0; part < pictures.size(); ++part) {
    if (pictures[part] == SkeletonPose::kNothing) continue;
    const SkeletonData::Picture& picture = data.pictures.at(pictures[part]);
    looks[part] = {picture.Load(whole.palette), picture.centre};
  }
  return looks;
}

void Skeleton::Play(TrackEntry entry) {
  if (!_built) throw std::logic_error("An animation was played on a skeleton that is not ready");
  // A play that was replaced before its first update was never seen, so the mix still starts from the one before.
  const bool seen = _play && _play->started;
  // This may itself be a half-mixed pose, so interrupting a mix does not make the skeleton jump.
  if (seen) _mixedFrom = _pose;
  if (entry.mixDuration < 0) entry.mixDuration = _built->mixDuration;
  const float vary = entry.animation->vary;
  // The right side still reads the old play. If A has been updated and B is replaced by C before
  // its own first update, C inherits B's mixes flag and blends from A's pose.
  _play = Playing{.entry = std::move(entry),
                  .pace = vary > 0 ? 1 + Random::Range(-vary, vary) : 1,
                  .mixes = seen || (_play && _play->mixes)};
  ++_playCount;
  if (!IsHeld()) TakePose();
}

void Skeleton::Seek(float time) {
  if (!_play) return;
  TrackEntry& entry = _play->entry;
  const float length = entry.animation->length;
  // With a length of 4, seeking to 9 gives 1 in a looping play and 4 in a single one; negative
  // times become 0.
  entry.time = std::clamp(entry.loop ? std::fmod(time, length) : time, 0.0F, length);
  // Seeking back from the end revives a finished play, which can then complete again.
  _play->ended = _play->ended && entry.time == length;
  if (!IsHeld()) TakePose();
}

void Skeleton::Update(float seconds) {
  if (!_play || IsHeld()) return;
  Advance(seconds);
  // A handler may have called Initialize, which can leave no play at all.
  if (_play) TakePose();
}

void Skeleton::Tick() {
  _settled = true;
  Update(realTime ? Time::RealDelta() : Time::Delta());
}

void Skeleton::Advance(float seconds) {
  const unsigned play = _playCount;
  const float length = _play->entry.animation->length;
  float passed = _play->started || _play->entry.time > 0 ? _play->entry.time : kBeforeStart;
  if (!std::exchange(_play->started, true)) Guard(_play->entry.onStart);
  if (play != _playCount) return;

  // Age ignores timeScale and pace, so a mix lasts its full seconds however fast the animation
  // runs.
  _play->age += seconds;
  float time = _play->entry.time + std::max(seconds * _play->entry.timeScale * _play->pace, 0.0F);
  // Each pass handles one cycle. With a length of 1, a step from 0.9 to 1.2 raises the events
  // after 0.9, completes the cycle, then raises those from 0 up to 0.2. A looping play needs a
  // length above 0 to leave this loop, which SkeletonData's reader enforces.
  while (true) {
    _play->entry.time = std::min(time, length);
    if (!RaiseEvents(passed, time) || time < length || _play->ended) return;
    _play->ended = !_play->entry.loop;
    Guard(_play->entry.onComplete);
    if (play != _playCount || _play->ended) return;
    time -= length;
    passed = kBeforeStart;
  }
}

bool Skeleton::RaiseEvents(float after, float until) {
  const unsigned play = _playCount;
  for (const SkeletonEvent& event : _play->entry.animation->events) {
    // Handlers get a copy, since any of them may replace the play.
    if (event.time > after && event.time <= until) onEvent.Emit(TrackEntry(_play->entry), event);
    if (play != _playCount) return false;
  }
  return true;
}

void Skeleton::TakePose() {
  const TrackEntry& entry = _play->entry;
  // Starting from rest returns whatever the previous animation moved and this one does not.
  _pose = _built->restPose;
  entry.animation->Apply(entry.time, _pose);
  // A mixDuration of 0 fails the comparison, so the division never sees it.
  if (_play->mixes && _play->age < entry.mixDuration) _pose.MixFrom(_mixedFrom, _play->age / entry.mixDuration);
}

void Skeleton::PlaceBones() {
  constexpr Affine kMirror{.xAxis = {-1, 0}};
  const Affine root = Affine::From({0, 0}, 0, scale);
  for (int i = 0; i < std::ssize(_bones); ++i) {
    const SkeletonData::Bone& bone = _built->bones[i];
    // Parents come earlier in the list, so _bones already holds this frame's transform for them.
    const Affine& parent = bone.parent < 0 ? root : _bones[bone.parent];
    _bones[i] = (bone.mirror ? parent * kMirror : parent) * _pose.Motion(i, bone.pivot);
  }
}

float Skeleton::Detail() const { return std::max(std::abs(scale.x), std::abs(scale.y)); }

void Skeleton::Prepare(Painter& painter) {
  if (!data) return;
  const Skin* skin = data->FindSkin(initialSkin);
  for (const Look& look : IsReady() ? _looks : LooksOf(*data, skin ? *skin : data->baseSkin)) {
    if (look.sprite) painter.Prepare(look.sprite, Detail());
  }
}

void Skeleton::Draw(Painter& painter) {
  // Requests that were waiting for creation get their turn first, or the wrong skin would show for a frame.
  if (!_built || !_settled) return;
  PlaceBones();
  painter.AsOne([&] { DrawSlots(painter); });
}

void Skeleton::DrawSlots(Painter& painter) const {
  for (int slot = 0; slot < std::ssize(_built->slots); ++slot) {
    // Tracks can push alpha outside 0 to 1: above 1 it is capped, and at 0 or below the slot is
    // skipped.
    const float alpha = std::min(_pose.Alpha(slot), 1.0F);
    if (alpha <= 0) continue;
    const Look& look = _looks[_pose.Part(slot)];
    const Affine place = _bones[_built->slots[slot].bone] * Affine{.origin = look.centre};
    if (look.sprite) painter.Draw(look.sprite, place, Color().WithAlpha(alpha), Detail());
  }
}
