/*
 * Builds the shop page, the popup around it, and the smaller popup that offers to remove the ads.
 * The page is a scrolling column of sections filled from the tables below, with the awning drawn
 * over its upper end. Both popups make their cards with the same functions and pass their own
 * screen, so that a purchase is reported from where it was made.
 */
#include "content/shop/Shop.h"

#include "content/home/CurrencyBar.h"
#include "content/kit/Kit.h"
#include "content/shop/ProductCards.h"
#include "engine/ui/Layout.h"
#include "screens/shop/RemoveAdsOffer.h"
#include "screens/shop/RemoveAdsPopup.h"
#include "screens/shop/ShopPopup.h"
#include "services/analytics/ScreenAnalytics.h"

using ZazeVaze::ScreenAnalytics;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

using enum IAPItemName;

// The width of a wide card, and also of a row of three coin cards with two gaps: 3 × 310 + 2 × 27
// = 984.
constexpr float kListWidth = 984, kGap = 27;
// Where the plain fascia ends and the awning begins, just below the currency bar.
constexpr float kAwningTop = kit::kTopBarHeight + 6;

// The order here is the order on the page. Each bundle has its own button ID, so the reports can
// tell them apart.
constexpr Offer kBundles[] = {
    {Beginner, ButtonID::beginner_bundle, "Kitten's welcome", kit::Blue},
    {Great, ButtonID::great_bundle, "Great bundle", kit::Yellow},
    {Epic, ButtonID::epic_bundle, "Epic bundle", kit::Pink},
    {GiantPack, ButtonID::giant_bundle, "Giant bundle", kit::Purple},
    {MegaPack, ButtonID::mega_bundle, "Mega bundle", kit::Blue},
    {ChampionBundlePack, ButtonID::champion_bundle, "Champion bundle", kit::Yellow},
    {GodBundlePack, ButtonID::god_bundle, "Top cat's treasure", kit::Pink},
};
// Each row has to name three packs: a missing one would be filled with the enum's zero value and
// still get a card.
constexpr IAPItemName kCoinRows[][3] = {{Coin1000, Coin2600, Coin5500}, {Coin12000, Coin25000, Coin65000}};
constexpr Offer kLargestPack{Coin125000, ButtonID::gold_pack, "The whole hoard", kit::Yellow};

// The heading is as wide as a wide card, which gives the section its full width before any product
// is in it.
Node& MakeSection(Node& list, std::string_view title) {
  Node& section = kit::MakeColumn(list, std::string(title), kGap);
  kit::MakeText(section, "Heading", title, kit::Outlined(72), kit::Sized(kListWidth, 90));
  return section;
}

void MakeProducts(Node& list) {
  Node& ads = MakeSection(list, "Peace and quiet");
  // Sits on the section itself, so it has the heading and both cards beneath it.
  ads.Add<RemoveAdsOffer>();
  for (const Offer& offer : {kRemoveAds, kRemoveAdsBundle}) MakeWideCard(ads, offer, kListWidth, ScreenID::shop);

  Node& bundles = MakeSection(list, "Bundles");
  for (const Offer& offer : kBundles) MakeWideCard(bundles, offer, kListWidth, ScreenID::shop);

  Node& coins = MakeSection(list, "Coins");
  for (const auto& packs : kCoinRows) {
    Node& row = kit::MakeRow(coins, "Row", kGap);
    for (const IAPItemName pack : packs) MakeCoinCard(row, pack, (kListWidth - 2 * kGap) / 3, ScreenID::shop);
  }
  MakeWideCard(coins, kLargestPack, kListWidth, ScreenID::shop);
}

void BuildShopPopup(Node& root) {
  root.Stretch();
  root.Add<ScreenAnalytics>(ScreenID::shop);
  kit::MakeBlocker(root);
  Node& panel = kit::MakeAboveBanner(root, "Panel");
  // Clips to the panel, as the awning is 1800 wide and the list is longer than the screen.
  panel.Add<Mask>();
  kit::MakeSky(panel);
  BuildShopPage(panel);
  // Made after the page, so that the counters draw over the fascia.
  Node& bar = MakeCurrencyBar(panel, BarKind::Display).GetNode();

  auto& popup = root.Add<ShopPopup>();
  popup._animator = kit::AddPopupAnimator(root, panel, nullptr);
  const kit::Place corner = kit::At(kit::TopRight, {-92, -93}, {128, 128});
  // Goes beside the bar, under the same parent, and so draws in the same layer as the counters.
  popup._btnClose = kit::MakeCloseButton(*bar.Parent(), corner);
  kit::Track(*popup._btnClose, ScreenID::shop, ButtonID::close);
}

void BuildRemoveAdsPopup(Node& root) {
  constexpr ScreenID kScreen = ScreenID::remove_ads_popup;
  root.Add<ScreenAnalytics>(kScreen);
  const kit::Dialog dialog = kit::MakeDialog(root, "Nap in peace");
  kit::MakeSeatedCat(dialog.body, "sleep", {"cat5_4"});
  // Narrower than in the shop, 812 instead of 984, to fit inside the dialog.
  for (const Offer& offer : {kRemoveAds, kRemoveAdsBundle}) MakeWideCard(dialog.body, offer, 812, kScreen);
  kit::MakeText(dialog.footer, "Note", "You can still choose to watch an ad for a reward.",
                kit::Plain(34, TextAlign::Center, kit::SoftInk), kit::Sized(812, 30));

  MakeCurrencyBar(root, BarKind::Display);

  auto& popup = root.Add<RemoveAdsPopup>();
  popup._popupAnimatorController = dialog.animator;
  popup._closeButton = kit::MakeCloseButton(dialog);
  kit::Track(*popup._closeButton, kScreen, ButtonID::close);
}

}  // namespace

void BuildShopPage(Node& page) {
  // The list starts under the awning, and slides out of sight behind its scallops.
  const kit::Place underAwning = kit::Fill(0, kAwningTop + 70, 0, 0);
  Node& list = *kit::MakeScrollView(page, "Products", Axis::Vertical, underAwning).content;
  auto& column = list.Add<LinearLayoutGroup>(Axis::Vertical);
  // The awning covers the first 80 of the view (150 high, less the 70 by which the view starts
  // lower). The padding of 100 lets the first heading begin 20 clear of it.
  column.padding = {.top = 100, .bottom = 100};
  column.spacing = 44;
  MakeProducts(list);

  // The fascia, the awning and the edge have to come after the list, or the products would scroll
  // over them.
  kit::MakeFlat(page, "Fascia", kit::Peach, kit::TopBand(0, kAwningTop));
  kit::MakePicture(page, "Home/awning", kit::At(kit::Top, {0, -kAwningTop - 75}, {1800, 150}));
  // Covers the seam between fascia and awning: 6 high, with 3 on each side of it.
  kit::MakeFlat(page, "Edge", kit::Ink, kit::TopBand(kAwningTop - 3, 6));
}

void RegisterShop(Catalog& catalog) {
  catalog.templates["UI/ShopPopup"] = BuildShopPopup;
  catalog.templates["UI/RemoveAdsPopup"] = BuildRemoveAdsPopup;
}

}  // namespace content
