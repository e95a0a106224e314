#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Skeleton.h"

namespace TovixUlts {

/// The game's one way to drive the skeleton on this node.
///
/// A request acts inside the call when the skeleton is ready, and otherwise waits for it, even while the node is
/// inactive. Of the waiting requests of one kind only the newest acts.
class SpineUtils : public Component {
 public:
  /// `callBack` runs at the end of every cycle. A negative `mixDuration` keeps the data's own.
  void SetAnimation(std::string nameAnim, bool loop, float timeScale = 1, Action callBack = {},
                    Action callBackStart = {}, float mixDuration = -1);
  /// The same, and the keys handed out before this play no longer fit.
  void SetAnimProtect(std::string nameAnim, bool loop, float timeScale = 1, Action callBack = {},
                      Action callBackStart = {}, float mixDuration = -1);
  /// Plays only while the key, taken from CheckAnimProtect before a protected play, still fits.
  void SetAnimNonProtect(std::string nameAnim, bool loop, int checkAnimProtectWhenCallProtect, float timeScale = 1,
                         Action callBack = {}, Action callBackStart = {}, float mixDuration = -1);
  void CancelAllAnimNonProtect() { _checkAnimProtect = CheckAnimProtect(); }
  /// The key that the next protected play will have.
  int CheckAnimProtect() const { return AddCheckProtect(_checkAnimProtect); }
  static int AddCheckProtect(int check);

  /// Wears all of the skins as one, which is named after the first.
  void SetSkin(std::vector<std::string> nameSkins);
  /// Starts the skeleton afresh from other data; whatever was playing ends without its callback.
  void SetDataAsset(const SkeletonData* asset, std::vector<std::string> nameSkins, bool checkSkinNull = true);
  /// Adds or removes a handler of `(const TrackEntry&, const SkeletonEvent&)`.
  void SetAnimationStateEvent(Skeleton::EventHandler handler, bool isAdd);
  /// Tweens a UI skeleton's opacity.
  void SetFade(float value, float time);

  void PauseUpdate();
  void ResumeUpdate(Skeleton::UpdateMode updateMode = Skeleton::UpdateMode::Full);
  void SetTimeOfAnimation(float playTime);
  /// Both show the present pose even while paused; the second lets two frames pass before it pauses again.
  void RefreshAnim() { Refresh(0); }
  void RefreshAnimAndBone() { Refresh(2); }

  float ScaleX() { return SkeletonComponent()->scale.x; }
  void SetScaleX(float scale);
  float ScaleY() { return SkeletonComponent()->scale.y; }
  void SetScaleY(float scale);

  /// Empty while nothing has been played.
  std::string_view CurrentAnimationName();
  std::string CurrentSkinName();
  Ref<::UiSkeleton> UiSkeleton() { return SkeletonComponent().As<::UiSkeleton>(); }
  Ref<::WorldSkeleton> WorldSkeleton() { return SkeletonComponent().As<::WorldSkeleton>(); }
  /// Whichever kind the node has.
  Ref<Skeleton> SkeletonComponent();

 private:
  using Request = Callback<Skeleton&>;

  void OnCreate() override;
  bool CanPause() const;
  RoutineHandle Start(Routine routine);
  bool IsReady();
  template <class Function>
  void WhenReady(RoutineHandle& slot, Bound<Function> request);
  Routine AwaitReady(Request request);
  Routine ChangeUpdateMode(Skeleton::UpdateMode updateMode);
  void RequestUpdateMode(Skeleton::UpdateMode updateMode);
  Routine PauseAfter(int frames);
  void Refresh(int framesBeforePausing);

  Ref<Skeleton> _skeleton;
  int _checkAnimProtect = 0;
  RoutineHandle waitAnimation, waitPausing, waitSetTime, waitSetDataAsset, waitUpdateAnim, waitSetskin, waitSetScaleX,
      waitSetScaleY;
  std::optional<std::int64_t> _createdAtFrame;
  bool isPausedLogic = false;
};

}  // namespace TovixUlts
