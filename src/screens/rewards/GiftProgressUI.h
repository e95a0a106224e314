/*
 * Ties a milestone's label, particles and claimed mark to the preview of its gift.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class ParticleSystem;

namespace Vellum::UI {

class HiddenRewardClick;

/// One milestone on the album's bar.
class GiftProgressUI : public Component {
 public:
  // Set by the template.
  Ref<UI::HiddenRewardClick> _hiddenRewardClick;
  Ref<Label> _textProgress;
  // On only while the gift can be claimed.
  std::vector<Ref<ParticleSystem>> _listParticle;
  Ref<Node> _claimedMark;

  // The accessor hides the class of the same name in here, hence the UI:: in front of the type.
  UI::HiddenRewardClick& HiddenRewardClick() const { return *_hiddenRewardClick; }
  const std::vector<Ref<ParticleSystem>>& ListParticle() const { return _listParticle; }
  void UpdateState(bool canClaim, std::string_view progress);
  void SetClaimed(bool claimed);
};

}  // namespace Vellum::UI
