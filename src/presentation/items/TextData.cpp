#include "presentation/items/TextData.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/text/AbbrevationUtility.h"
#include "player/GameData.h"

namespace ZazeVaze {
namespace {

constexpr EventID kChanges[] = {EventID::UpdateData, EventID::UpdateDataSmooth};

std::string TextOf(TextType type) {
  using Assistants::Helper::AbbrevationUtility;
  const auto& data = *ZazeVazeSample::GameData::Instance();
  if (type == TextType::Level) return "Level: " + std::to_string(data.CurrentLevel());
  // Coins that are still in the air can be spent already, which takes the shown balance below zero until they land.
  return AbbrevationUtility::AbbreviateNumber(std::max(type == TextType::Coin ? data.CoinFake : data.DiamondFake, 0));
}

}  // namespace

void TextData::UpdateText() {
  if (!txtOut) txtOut = GetNode().Get<Label>();
  txtOut->SetText(TextOf(textType));
}

void TextData::OnShown() {
  for (const EventID change : kChanges) RegisterListener(change, Bind(&TextData::UpdateText));
  UpdateText();
}

void TextData::OnHidden() {
  for (const EventID change : kChanges) RemoveListener(change, Bind(&TextData::UpdateText));
}

}  // namespace ZazeVaze
