/*
 * Builds the cards that products are sold from. Both kinds start from a coloured panel named after
 * the product, take the amounts from IAPGrant, and end in a buy button whose label BuyIAP receives
 * for the price. The product's name also picks its picture, so the name, the picture and the store
 * entry have to agree.
 */
#include "content/shop/ProductCards.h"

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "player/items/ItemResourceData.h"
#include "screens/shop/BuyIAP.h"
#include "services/store/IAPGrant.h"

using namespace ZazeVazeSample;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;

namespace content {
namespace {

constexpr float kBandHeight = 164;

// Splits off the last three digits and calls itself for the rest: 1234567 gives "1,234" and then
// ",567". The remainder is padded to three digits, or 12005 would read "12,5". A negative number
// comes out without commas.
std::string WithCommas(int number) {
  if (number < 1000) return std::to_string(number);
  return fmt::format("{},{:03}", WithCommas(number / 1000), number % 1000);
}

// Never in days: 50 hours would be sold as two.
std::string Duration(int seconds) {
  // Whole hours are shown as hours and all else as minutes: 7200 is "2h", 5400 is "90m". Seconds
  // beyond a full minute are dropped.
  constexpr int kMinute = 60, kHour = 60 * kMinute;
  return seconds % kHour == 0 ? fmt::format("{}h", seconds / kHour) : fmt::format("{}m", seconds / kMinute);
}

// The unit of the value depends on the type: a plain count for most, but seconds for unlimited
// hearts.
std::string AmountOf(const CurrencyInfo& item) {
  if (item.itemResourceType == ItemResourceType::Coin) return WithCommas(item.value);
  if (item.itemResourceType == ItemResourceType::UnlimitedHeart) return Duration(item.value);
  return fmt::format("×{}", item.value);
}

void MakeItem(Node& parent, const CurrencyInfo& item, float textSize) {
  Node& row = kit::MakeRow(parent, std::string(NameOf(item.itemResourceType)), 8);
  // The entry is used unchecked, so each type that a grant can hold needs one in ItemResourceData.
  kit::MakeRect(row, "Icon", kit::Sized(84, 84)).Add<Image>().sprite =
      ItemResourceData::Instance().GetItemResourceInfo(item.itemResourceType)->icon;
  kit::MakeWord(row, "Amount", AmountOf(item), kit::Plain(textSize));
}

// The coins stand large, over a row of the rest.
void MakeGrantList(Node& parent, const IAPGrant& grant) {
  Node& list = kit::MakeColumn(parent, "Grants", 16);
  // A grant without items is taken to be the plain removal of ads, and gets a promise in place of
  // amounts.
  if (grant.items.empty()) {
    kit::MakeParagraph(list, "Promise", "No banners, and no ads between levels. For good!", 460, 44);
    return;
  }
  // Whatever the grant lists first is drawn large, so the coins have to stand first in it.
  MakeItem(list, grant.items.front(), 76);
  if (grant.items.size() == 1) return;
  Node& extras = kit::MakeRow(list, "Extras", 22);
  for (std::size_t i = 1; i < grant.items.size(); ++i) MakeItem(extras, grant.items[i], 44);
  if (grant.removesAds) kit::MakePicture(extras, "Icons/no_ads", kit::Sized(84, 84));
}

void MakeProductPicture(Node& card, IAPItemName product, const kit::Place& place) {
  // A new product needs a picture under "Shop/" with exactly its name.
  kit::MakePicture(card, fmt::format("Shop/{}", NameOf(product)), place);
}

void MakeBuyButton(Node& parent, IAPItemName product, ScreenID screen, ButtonID id, const kit::Place& place) {
  Button& button = kit::MakeButton(parent, "Buy", kit::Green, place);
  kit::Track(button, screen, id);
  auto& buy = button.GetNode().Add<BuyIAP>();
  buy.itemType = NameOf(product);
  buy.button = button;
  // The label says "Buy" until the price is put in its place.
  buy.priceTextmesh = kit::LabelOf(button);
}

Node& MakeCard(Node& parent, IAPItemName product, Color fill, Vec2 size) {
  return kit::MakeShape(parent, std::string(NameOf(product)), kit::Shape::Panel, fill, kit::At({0, 0}, size)).GetNode();
}

}  // namespace

Node& MakeWideCard(Node& parent, const Offer& offer, float width, ScreenID screen) {
  Node& card = MakeCard(parent, offer.product, offer.tone.face, {width, 270 + kBandHeight});
  // Ends 158 above the card's lower edge, 6 into the band of 164, so that no seam shows between
  // them.
  Node& top = kit::MakeShape(card, "Top", kit::Shape::Panel, kit::Cream, kit::Fill(0, 0, 0, kBandHeight - 6)).GetNode();
  // The picture spans 26 to 326 from the left, and the contents start right at 326.
  MakeProductPicture(top, offer.product, kit::At(kit::Left, {176, 0}, {300, 240}));
  MakeGrantList(kit::MakeRect(top, "Contents", kit::Fill(326, 0, 24, 0)), IAPGrant::Of(offer.product));

  Node& band = kit::MakeRect(card, "Band", kit::BottomBand(0, kBandHeight));
  // The button reaches 310 in from the right edge; the title stops at 330, 20 short of it.
  kit::MakeText(band, "Title", offer.title, kit::Outlined(58, TextAlign::Left), kit::Fill(44, 0, 330, 0));
  MakeBuyButton(band, offer.product, screen, offer.button, kit::At(kit::Right, {-168, 0}, {284, 124}));
  return card;
}

Node& MakeCoinCard(Node& parent, IAPItemName pack, float width, ScreenID screen) {
  Node& card = MakeCard(parent, pack, kit::Cream, {width, 470});
  MakeProductPicture(card, pack, kit::At(kit::Top, {0, -130}, {270, 216}));
  // at(0) throws for an empty grant, so a pack has to grant something, and its coins first. The
  // text starts at 238, where the picture ends (130 + 108).
  kit::MakeText(card, "Amount", AmountOf(IAPGrant::Of(pack).items.at(0)), kit::Plain(56), kit::TopBand(238, 72, 16));
  MakeBuyButton(card, pack, screen, ButtonID::gold_pack, kit::At(kit::Bottom, {0, 88}, {width - 48, 124}));
  return card;
}

}  // namespace content
