#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonPose.h"
#include "engine/scene/Signal.h"

class SkeletonData;
struct Skin;

/// One play of an animation.
struct TrackEntry {
  const SkeletonAnimation* animation = nullptr;
  bool loop = false;
  /// Seconds into the present cycle.
  float time = 0;
  float timeScale = 1;
  /// The seconds in which it takes over from the pose before it; negative for the data's own.
  float mixDuration = -1;
  /// At its first update.
  Action onStart;
  /// At the end of every cycle, unless another play has replaced this one.
  Action onComplete;
};

/// A skeleton on its node, posed by its animations. Graphic::color tints it.
class Skeleton : public Graphic {
 public:
  enum class UpdateMode { None, Full };
  using EventHandler = Callback<const TrackEntry&, const SkeletonEvent&>;

  // Set by the template.
  const SkeletonData* data = nullptr;
  std::string initialSkin;
  /// Plays, looping, from creation on and after every Initialize.
  std::string initialAnimation;
  /// About the origin; a negative one flips the skeleton.
  Vec2 scale{1, 1};
  UpdateMode updateMode = UpdateMode::Full;
  /// Holds it still, whatever its update mode.
  bool freeze = false;
  /// Goes on while the game is paused.
  bool realTime = false;

  Signal<const TrackEntry&, const SkeletonEvent&> onEvent;

  /// The data at a resource path, read once in a run.
  static const SkeletonData* LoadData(std::string_view path);

  /// Starts afresh from `data`, the initial skin and the initial animation. Creation does this.
  void Initialize();
  /// True once it has been initialised with data; SetSkin and Play need that.
  bool IsReady() const { return _built != nullptr; }

  /// Before it is ready, the initial skin's.
  const std::string& SkinName() const { return IsReady() ? _skinName : initialSkin; }
  void SetSkin(const Skin& skin);

  /// Replaces what is playing with one of the data's animations.
  void Play(TrackEntry entry);
  /// Null before the first play. One that has ended stays, and holds its last pose.
  const TrackEntry* Current() const { return _play ? &_play->entry : nullptr; }
  /// Jumps to a time of the present play, past whatever lies between.
  void Seek(float time);
  /// Moves the play on, raises what it passes and takes up the pose. Each frame does this by itself.
  void Update(float seconds);
  const SkeletonPose& Pose() const { return _pose; }

  void Prepare(Painter& painter) override;
  void Draw(Painter& painter) override;

 private:
  struct Playing {
    TrackEntry entry;
    float pace = 1;
    float age = 0;
    bool mixes = false;
    bool started = false;
    bool ended = false;
  };
  struct Look {
    Sprite sprite;
    Vec2 centre{0, 0};
  };

  static std::vector<Look> LooksOf(const SkeletonData& data, const Skin& skin);

  void OnCreate() override { Initialize(); }
  void Tick() override;
  bool IsHeld() const { return freeze || updateMode == UpdateMode::None; }
  void Advance(float seconds);
  bool RaiseEvents(float after, float until);
  void TakePose();
  void PlaceBones();
  void DrawSlots(Painter& painter) const;
  float Detail() const;

  const SkeletonData* _built = nullptr;
  std::string _skinName;
  std::vector<Look> _looks;  // By part.
  std::optional<Playing> _play;
  unsigned _playCount = 0;  // Tells a caller of handlers that one of them replaced the play.
  SkeletonPose _pose, _mixedFrom;
  std::vector<Affine> _bones;
  bool _settled = false;
};

/// A skeleton under a canvas: a pixel of its art is a unit of its node.
class UiSkeleton : public Skeleton {};

/// A skeleton in the world, at kPixelsPerUnit.
class WorldSkeleton : public Skeleton {
 public:
  float UnitsPerPixel() const override { return 1 / kPixelsPerUnit; }
};
