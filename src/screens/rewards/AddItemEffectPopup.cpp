/*
 * Credits won coins to the player first and flies them afterwards, so the saved balance does not
 * depend on the animation. Landings come back through a wrapper that refreshes the shown balance
 * on the first coin, passes each landing on to the caller and closes the screen on the last.
 */
#include "screens/rewards/AddItemEffectPopup.h"

#include "foundation/events/EventDispatcher.h"
#include "player/GameData.h"
#include "presentation/audio/AudioManager.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

void AddItemEffectPopup::ShowCoinUI(int value, Node& posEnd, LocationTracking location,
                                    AddItemEffect::Landing callback) {
  ShowCoin(value, AddItemEffect::Around(rectTransform, rectTransform), AddItemEffect::At(posEnd, rectTransform),
           *rectTransform, location, std::move(callback));
}

void AddItemEffectPopup::ShowCoin(int value, AddItemEffect::PointSource startFn, AddItemEffect::PointSource endFn,
                                  Node& rect, LocationTracking location, AddItemEffect::Landing callback) {
  // With nothing to fly, the caller still hears of one landing, 0 of 1, so code that waits for
  // index == count - 1 goes on.
  if (value < 1) {
    callback(0, 1);
    return Pop();
  }

  GameData::Instance()->CollectItem({ItemResourceType::Coin, value}, false, location, true, "win_level");
  const auto landing = Bind([this, value, callback](int index, int count) {
    if (index == 0) {
      AddItemEffect::RaiseShownBalance(value);
      PostEvent(*this, EventID::UpdateData);
    }
    callback(index, count);
    if (index == count - 1) Pop();
    AudioManager::Instance()->Shot(eSoundName::CollectCoin);
  });
  AddItemEffect::Instance()->FlyCoins(*this, value, std::move(startFn), std::move(endFn), rect, GetNode(), landing);
}
