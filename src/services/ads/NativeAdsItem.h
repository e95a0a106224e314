#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/ads/AdRequest.h"

class Image;
class Label;

namespace ZazeVaze {

/// The places that a native ad would fill. None of the game's networks delivers one.
class NativeAdsItem : public Component {
 public:
  // Set by the template.
  Ref<Node> adNativePanel;
  std::vector<Ref<Node>> listOffWithPanel;
  Ref<Image> adIcon, adImageContent, adChoices;
  Ref<Label> adHeadline, adCallToAction, adAdvertiser;
  Ref<Label> tmpAdHeadline, tmpAdCallToAction, tmpAdAdvertiser;
  bool loadOnEnable = true;

  AnalyticID::KeyAds Key() const { return key; }
  void SetKey(AnalyticID::KeyAds value) { key = value; }

 private:
  AnalyticID::KeyAds key = AnalyticID::KeyAds::none;
};

}  // namespace ZazeVaze
