/*
 * Builds the album page once, with a card for each cat and a claim button for each gift, and
 * refreshes the count and the bar whenever it is shown. A gift is known by its index, which is
 * shared by the widgets, the album's rewards and milestones, and the player's list of claimed
 * gifts. Claiming goes through CanClaim, grants and records the gift, then redraws it.
 */
#include "screens/album/CollectionPopup.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "player/GameData.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/widgets/ProgressBar.h"
#include "screens/album/CollectionItem.h"
#include "screens/rewards/CollectChestStar.h"
#include "screens/rewards/GiftProgressUI.h"
#include "screens/rewards/HiddenRewardClick.h"

using namespace Vellum::UI;
using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace ProjectTemplate {
namespace {

const LevelThemeInfoCollection& Album() { return LevelThemeInfoCollection::Instance(); }

// The player's list holds gift indices, so reordering the album's gifts would change which ones
// count as claimed.
bool IsClaimed(int gift) { return std::ranges::count(GameData::Instance()->ListCollectedGift(), gift) > 0; }

}  // namespace

void CollectionPopup::OnCreate() {
  SingletonUI::OnCreate();
  _collected = static_cast<int>(GameData::Instance()->CatCollected().size());
  for (int gift = 0; gift < std::ssize(_listGiftProgress); ++gift) {
    ShowGift(gift);
    HiddenRewardClick& preview = _listGiftProgress[gift]->HiddenRewardClick();
    // Throws if the template has more gift widgets than the album has gifts.
    preview.SetData(Album().ListCurrencyInfo().at(gift).list);
    // The index is captured by value, as the loop variable is gone by the time of a tap.
    preview.Btn().onClick.Add(Bind([this, gift] { Claim(gift); }));
  }
  for (int cat = 0; cat < std::ssize(Album().CatCollectionInfos); ++cat) {
    _content->Instantiate<CollectionItem>(_collectionItem, "Card").SetData(cat);
  }
}

void CollectionPopup::OnShown() {
  const std::size_t count = GameData::Instance()->CatCollected().size();
  _txtAmount->SetText(std::to_string(count));
  // With 6 of 24 cats the share is 0.25; an empty album gives 0.
  _progress->RectCurrent().SetSizeDelta(
      _progress->GetSizeDelta(static_cast<float>(count), static_cast<float>(Album().CatCollectionInfos.size())));
}

bool CollectionPopup::CanClaim(int gift) const {
  // For a milestone of 5, a gift opens at 5 cats or more and closes for good once its index is
  // recorded.
  return _collected >= Album().ListProgressClaim().at(gift) && !IsClaimed(gift);
}

void CollectionPopup::ShowGift(int gift) {
  _listGiftProgress[gift]->UpdateState(CanClaim(gift), std::to_string(Album().ListProgressClaim().at(gift)));
  _listGiftProgress[gift]->SetClaimed(IsClaimed(gift));
}

void CollectionPopup::Claim(int gift) {
  constexpr auto kLocation = AnalyticID::LocationTracking::collection_popup;
  // The listener stays on the button after a claim, so this check is what stops a second tap from
  // granting the gift again.
  if (!CanClaim(gift)) return;

  const std::vector<CurrencyInfo>& rewards = Album().ListCurrencyInfo().at(gift).list;
  const auto chest = CanvasManager::Instance()->Push<CollectChestStar>(eUIName::CollectChestStar);
  chest->Show(rewards, kLocation);
  GameData& player = *GameData::Instance();
  player.CollectItems(rewards, kLocation, false);
  chest->OpenGift();
  // Must come before ShowGift, which reads this list to draw the gift as claimed.
  player.ListCollectedGift().push_back(gift);
  player.SetListCollectedGift(player.ListCollectedGift());
  ShowGift(gift);
}

}  // namespace ProjectTemplate
