/*
 * Registers the builders of the home scene, its menu and the banner strip under the names they are
 * looked up by. The scene's builder sets up the frame and names the menu to start with. The menu's
 * builder makes the pager, then the tab bar that follows it, then the currency bar, whose coin
 * picture becomes the end point for flying coins. The banner strip is a separate template with its
 * own root.
 */
#include "content/home/HomeScene.h"

#include "content/album/AlbumPage.h"
#include "content/home/CurrencyBar.h"
#include "content/home/HomePage.h"
#include "content/home/Paging.h"
#include "content/kit/Kit.h"
#include "content/popups/SettingsPopup.h"
#include "content/scenes/SceneFrame.h"
#include "content/shop/Shop.h"
#include "presentation/widgets/UIImageScroll.h"
#include "screens/home/BgBanner.h"
#include "screens/home/HomeMenuBase.h"
#include "screens/home/ScrollSnapRect2.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

// The pager is dressed before it gets pages, since AddPage reads its scroll view and starting
// page. The order of the pages sets their indices, so HomePage has to be added at the position
// that kHomePage stands for, or another page is the one shown at first.
ScrollSnapRect2& MakePager(Node& root) {
  auto& pager = root.AddChild("Pager").Add<ScrollSnapRect2>();
  DressPager(pager, ScrollSnapRect2::kHomePage);
  BuildShopPage(AddPage(pager, "ShopPage"));
  BuildHomePage(AddPage(pager, "HomePage"));
  // The album starts below the currency bar, while the other two pages get the full room and must
  // leave space for it themselves.
  BuildAlbumPage(kit::MakeRect(AddPage(pager, "AlbumPage"), "Album", kit::Fill(0, kit::kTopBarHeight, 0, 0)));
  return pager;
}

// Adds the tabs in the order of the pages (shop, home, album), so that a tab and its page share an
// index. A page added or moved in MakePager needs the same change here.
HomeGroupButton& MakeTabBar(Node& root, ScrollSnapRect2& pager) {
  auto& bar = kit::MakeAboveBanner(root, "Footer").AddChild("TabBar").Add<HomeGroupButton>();
  Node& tabs = DressTabBar(bar, pager);
  const auto addTab = [&](const char* name, const char* icon, ButtonID id) {
    auto& tab = tabs.AddChild(name).Add<HomeButton>();
    // Comes before the tracking, because it creates the button that is tracked.
    DressTab(tab, bar, icon);
    kit::Track(tab.BtnClick(), ScreenID::home, id);
  };
  addTab("Shop", "coins", ButtonID::shop_iap);
  addTab("Home", "home", ButtonID::home);
  addTab("Album", "album", ButtonID::collection);
  return bar;
}

void BuildHomeMenu(Node& root) {
  root.Stretch();
  root.Add<ScreenAnalytics>(ScreenID::home);
  kit::MakeSky(root).GetNode().Add<UIImageScroll>().scrollSpeed = 0.04F;

  auto& home = root.Add<HomeMenuBase>();
  // The pager is an argument, so it is complete before the tab bar is begun and its node precedes
  // the footer under the root.
  home._homeGroupBtn = MakeTabBar(root, MakePager(root));
  home._rectCoinEndMove = MakeCurrencyBar(root, BarKind::Home).posCoin;
  home._particleCoin = kit::MakeBurst(*home._rectCoinEndMove, "sparkle", kit::Yellow.face);
  home._particleCoin->playOnShown = false;
  home._parentCoin = kit::MakeRect(root, "FlyingCoins");
  home._rectCoinStartMove = kit::MakeRect(*home._parentCoin, "Start", kit::Sized(320, 320));
}

void BuildBgBanner(Node& root) {
  root.Stretch();
  Image& band = kit::MakeFlat(root, "Strip", kit::Night, kit::BottomBand(0, kit::kBannerHeight));
  band.raycastTarget = true;
  // What shows while there is no ad to cover it.
  kit::MakeText(band.GetNode(), "Motto", "Every cat has its place", kit::Plain(44, TextAlign::Center, kit::Sand));

  // The node spans the band's full height and is 140 wide, so it is easier to hit than the 112
  // disc drawn in it.
  Node& close = kit::MakeRect(band.GetNode(), "RemoveAds", kit::At(kit::Right, {-70, 0}, {140, kit::kBannerHeight}));
  kit::MakeShape(close, "Disc", kit::Shape::Disc, kit::Cream, kit::Sized(112, 112));
  kit::MakePicture(close, "Icons/no_ads", kit::Sized(100, 100));

  auto& strip = root.Add<BgBanner>();
  strip._btnClose = kit::AddButton(close);
  kit::Track(*strip._btnClose, ScreenID::bg_banner, ButtonID::remove_ads);
  strip._rect = band.GetNode();
}

void BuildHomeScene(Node& scene) {
  CanvasManager& screens = AddSceneFrame(scene, kit::Sky, eMusicName::BG_Home).screens;
  screens.Serializers.uiAsset = {{eUIName::SettingPopup, eUIType::Popup, BuildHomeSettingPopup}};
  screens.startMenu = {"HomeMenu"};
  screens.expected = {eUIName::SettingPopup,        eUIName::RefillHeart,      eUIName::RemoveAdsPopup,
                      eUIName::CollectionShowPopup, eUIName::CollectChestStar, eUIName::AddItemEffectPopup};
  screens.expectedOverlays = {"StandIns/FullScreenAd"};
}

}  // namespace

void RegisterHome(Catalog& catalog) {
  catalog.scenes["Home"] = BuildHomeScene;
  catalog.templates["UI/HomeMenu"] = BuildHomeMenu;
  catalog.templates["UI/BgBanner"] = BuildBgBanner;
}

}  // namespace content
