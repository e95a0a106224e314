#pragma once

#include <string>

#include "gameplay/level/IdlingCat.h"

class SkeletonData;

namespace ProjectTemplate {

/// The cat on a seat: its own once it is seated, and until then the ghost of whichever is held over it.
class Character : public IdlingCat {
 public:
  // Set by the template.
  Ref<TovixUlts::SpineUtils> _spineRdr;

  Character() : IdlingCat(70, 90) {}

  /// Remembers the look that it was built with as its own, and adds something to wear unless the name is empty.
  void SetMixSkin(const std::string& mixSkin);
  /// Turns into another cat's ghost.
  void ShowSnap(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin);
  /// Takes its own look back.
  void Collect(bool showAnim);
  void OnFocus() { Perform("tap_0"); }
  void Win();

  TovixUlts::SpineUtils& SpineRdr() const { return *_spineRdr; }

 private:
  void OnCreate() override { RandomIdle(); }
  TovixUlts::SpineUtils& Spine() const override { return *_spineRdr; }
  void Dress(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin, float alpha);

  const SkeletonData* _asset = nullptr;
  std::string _skin, _mixSkin;
};

}  // namespace ProjectTemplate
