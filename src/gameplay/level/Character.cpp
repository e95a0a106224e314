/*
 * Dresses the cat on a seat, either as a half-transparent ghost of a held cat or in its own look,
 * which SetMixSkin must record before the first ghost replaces it.
 */
#include "gameplay/level/Character.h"

#include "presentation/skeletal/SpineUtils.h"

namespace ProjectTemplate {
namespace {

constexpr float kGhostAlpha = 0.5F;

}  // namespace

void Character::SetMixSkin(const std::string& mixSkin) {
  _asset = _spineRdr->SkeletonComponent()->data;
  _skin = _spineRdr->CurrentSkinName();
  if (mixSkin.empty()) return;
  _mixSkin = mixSkin;
  _spineRdr->SetSkin({_mixSkin, _skin});
}

void Character::ShowSnap(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin) {
  Dress(asset, skin, mixSkin, kGhostAlpha);
}

void Character::Collect(bool showAnim) {
  Dress(_asset, _skin, _mixSkin, 1);
  // Stops the idle chain first; Perform then starts it again once the happy animation is over.
  _isSetNewAnim = true;
  if (showAnim) Perform("happy_seat");
}

void Character::Win() {
  // No callback is passed, so the cat does not return to idling.
  _isSetNewAnim = true;
  _spineRdr->SetAnimProtect("ui_win2", true);
}

void Character::Dress(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin, float alpha) {
  _spineRdr->SetDataAsset(asset, {skin});
  _spineRdr->SkeletonComponent()->color = Color().WithAlpha(alpha);
  if (!mixSkin.empty()) _spineRdr->SetSkin({skin, mixSkin});
}

}  // namespace ProjectTemplate
