/*
 * Holds the builders for the reward popups and for the pooled objects, and files them in the
 * catalog. Registering only stores them: a node is filled when its template is called, so the gift
 * tables are read when the chest is built and not at registration. The chest is the large one,
 * made of a backdrop, a tray, two skeletons and two buttons that are all handed to one component.
 * The pooled items share AddIcon for their picture and size.
 */
#include "content/rewards/Rewards.h"

#include <algorithm>

#include "content/home/CurrencyBar.h"
#include "content/kit/Kit.h"
#include "content/rewards/RewardCell.h"
#include "content/scenes/Toasts.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Layout.h"
#include "presentation/items/ItemShowController.h"
#include "screens/album/LevelThemeInfoCollection.h"
#include "screens/rewards/AddItemEffectPopup.h"
#include "screens/rewards/CollectChestStar.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace Vellum::UI;
using namespace ZazeVaze;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;

namespace content {
namespace {

void BuildCoinSheet(Node& root) {
  root.Stretch();
  root.Add<AddItemEffectPopup>().rectTransform = root;
  root.Add<ScreenAnalytics>(ScreenID::add_item_effect_popup);
}

// The largest number of rewards in any gift, or 0 when there are no gifts, in which case the tray
// gets no slots.
std::size_t LargestGift() {
  std::size_t largest = 0;
  for (const auto& gift : ProjectTemplate::LevelThemeInfoCollection::Instance().ListCurrencyInfo()) {
    largest = std::max(largest, gift.list.size());
  }
  return largest;
}

/// The tray on which the rewards land, as wide as those that it is to hold.
void MakeTray(Node& panel, CollectChestStar& chest) {
  chest._rows = kit::MakeRect(panel, "Rows", kit::At({0, 430}, {0, 0}));
  Node& tray = kit::MakeShape(*chest._rows, "Tray", kit::Shape::Dialog, kit::Cream, kit::Sized(0, 350)).GetNode();
  auto& row = tray.Add<LinearLayoutGroup>(Axis::Horizontal);
  row.padding = {.left = 48, .right = 48, .bottom = 14};
  row.spacing = 20;
  // The width given to the tray above is 0, and this sets it from the row. Three slots make 48 + 3
  // * 220 + 2 * 20 + 48 = 796.
  tray.Add<ContentSizeFitter>().horizontal = true;
  chest._listRowObjects = {tray};
  // As many slots as the largest gift needs are made up front, and the component gets them all in
  // a list.
  for (std::size_t i = 0; i < LargestGift(); ++i) {
    chest._listItemObjects.emplace_back(
        kit::MakeShape(tray, "Slot", kit::Shape::Well, kit::Sand, kit::Sized(220, 250)).GetNode());
  }
}

void BuildGiftChest(Node& root) {
  // The middle of the box. The rays, the sparkles, both skeletons and the opening are placed from
  // it, so they move together.
  constexpr Vec2 kBox{0, -190};
  root.Stretch();
  Image& dim = kit::MakeDim(root, 0.9F);
  Node& panel = kit::MakeRect(root, "Panel");
  auto& chest = root.Add<CollectChestStar>();
  chest._animatorController = kit::AddPopupAnimator(root, panel, &dim);

  kit::MakeSunburst(panel, kBox, 640);
  kit::MakeSparkles(panel, kit::At(kBox, {800, 640}));
  kit::MakeRibbon(panel, "A gift for you!", kit::Pink, kit::At({0, 760}, {760, 170}));
  MakeTray(panel, chest);
  // Both boxes are made in the same place, and the component finds them by these keys.
  chest._dictSpineChest = {{"Gift", kit::MakeSkeleton(panel, "GiftBox", kit::At(kBox, {546, 546}), 1.3F)},
                           {"Chest", kit::MakeSkeleton(panel, "Chest", kit::At(kBox, {546, 442}), 1.3F)}};
  // The key must be one of those just above.
  chest._dictSpineChest["Chest"]->SkeletonComponent()->initialSkin = "3";
  chest._rectPos = kit::MakeRect(panel, "Opening", kit::At(kBox + Vec2(0, 60), {240, 80}));
  chest._parentItem = kit::MakeRect(panel, "Rewards");
  // A cell of this size is about 202 wide, which fits a slot of 220.
  chest._itemClaimUIPref = [](Node& cell) { AddRewardCell(cell, 144); };

  chest._btnX2 =
      kit::MakeIconButton(panel, "Double", "video", "Double", kit::Yellow, kit::At({-235, -690}, {470, 170}));
  kit::Track(*chest._btnX2, ScreenID::collect_chest_star, ButtonID::x2_reward_ads);
  chest._btnContinue = kit::MakeButton(panel, "Continue", kit::Green, kit::At({252, -690}, {436, 170}));
  kit::Track(*chest._btnContinue, ScreenID::collect_chest_star, ButtonID::continues);
  // The back key goes on without doubling, so it can't start an advert.
  kit::AddBackKey(*chest._btnContinue);

  MakeCurrencyBar(root, BarKind::Display);
  root.Add<ScreenAnalytics>(ScreenID::collect_chest_star);
}

Image& AddIcon(Node& node, std::string_view picture, float size) {
  node.SetSizeDelta({size, size});
  auto& image = node.Add<Image>();
  image.sprite = kit::Art(picture);
  return image;
}

// The template keeps the pointer and not a copy of the text, so the name must outlive it. The
// callers pass literals, which do.
Template FlyingSprite(const char* picture) {
  return [picture](Node& root) {
    AddIcon(root, picture, 104);
    root.Add<BasePooling>();
  };
}

// The coin is only the first picture; the controller holds both the image and the text. Size is
// captured by value, so one function serves the large item and the small one.
Template FlyingItem(float size) {
  return [size](Node& root) {
    auto& item = root.Add<ItemShowUIController>();
    item.displayImage = AddIcon(root, "Icons/coin", size);
    item.valueText = kit::MakeText(root, "Value", "", kit::Outlined(52), kit::At(kit::Bottom, {0, -20}, {300, 64}));
  };
}

// Draws with a sprite renderer and not a UI image, so it has no rectangle to size and no text.
void BuildWorldItem(Node& root) {
  auto& picture = root.Add<SpriteRenderer>();
  picture.sprite = kit::Art("Icons/coin");
  root.Add<ItemShowSpriteController>().displayImage = picture;
}

// The ordinary toast, with the component for pooling added on top.
void BuildPooledToast(Node& root) {
  BuildToast(root);
  root.Add<BasePooling>();
}

}  // namespace

void RegisterRewards(Catalog& catalog) {
  catalog.templates["UI/AddItemEffectPopup"] = BuildCoinSheet;
  catalog.templates["UI/CollectChestStar"] = BuildGiftChest;
  catalog.templates["Pool/CoinHome"] = FlyingSprite("Icons/coin");
  catalog.templates["Pool/StarFlyHome"] = FlyingSprite("Icons/star");
  catalog.templates["Pool/ItemRewardUIShow"] = FlyingItem(200);
  catalog.templates["Pool/ItemShowUIPrefab"] = FlyingItem(104);
  catalog.templates["Pool/ItemShowSpritePrefab"] = BuildWorldItem;
  catalog.templates["Pool/ToastDisplayItem"] = BuildPooledToast;
}

}  // namespace content
