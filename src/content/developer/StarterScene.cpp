/*
 * Builds a scene that shows three plain popups from a table of exhibits. Each row of the table
 * becomes a page with an Open button, a star and a dot for the pager and a tab on the bar, and the
 * button pushes the row's popup by name. BuildStarterScene first lists the three builders under
 * those names with the canvas manager, so a new row with a new popup needs an entry there as well.
 */
#include "content/developer/DeveloperScenes.h"
#include "content/home/Paging.h"
#include "content/kit/Kit.h"
#include "content/scenes/PersistentRoot.h"
#include "content/scenes/SceneFrame.h"
#include "content/shop/ProductCards.h"
#include "screens/starter/RatePopup.h"
#include "screens/starter/StarterPopups.h"

using namespace ZazeVaze;
using ZazeVazeSample::RatePopup;

namespace content {
namespace {

// The rate screen has no name of its own, so here it borrows one that no screen answers to.
constexpr eUIName kRatePopup = eUIName::WinPopup;

struct Exhibit {
  const char* name;
  const char* icon;
  const char* coat;
  eUIName popup;
};

// The order sets that of the pages, stars, dots and tabs alike, as each is made by walking this
// table.
constexpr Exhibit kExhibits[] = {{"Shop", "coins", "cat2_2", eUIName::ShopPopup},
                                 {"Victory", "gift", "cat1_1", eUIName::VictoryPopup},
                                 {"Rate", "star", "cat3_3", kRatePopup}};

void BuildShopPopup(Node& root) {
  const kit::Dialog dialog = kit::MakeDialog(root, "Shop");
  for (const IAPItemName pack : {IAPItemName::Coin1000, IAPItemName::Coin2600}) {
    MakeCoinCard(dialog.footer, pack, 350, ZazeVazeSample::AnalyticID::ScreenID::shop);
  }
  kit::MakeParagraph(dialog.body, "Message", "Something for the coin jar?");
  root.Add<ProjectTemplate::Scripts::UI::ShopPopup>()._btnClose = kit::MakeCloseButton(dialog);
}

void BuildVictoryPopup(Node& root) {
  const kit::Dialog dialog = kit::MakeDialog(root, "Well done!");
  kit::MakeSeatedCat(dialog.body, "ui_win", {"cat1_1", "partyhat"});

  auto& popup = root.Add<ProjectTemplate::Scripts::UI::VictoryPopup>();
  popup._animator = dialog.animator;
  popup._btnNext = kit::MakeButton(dialog.footer, "Next", kit::Green);
}

void BuildRatePopup(Node& root) {
  const kit::Dialog dialog = kit::MakeDialog(root, "Rate us");
  kit::MakeSeatedCat(dialog.body, "idle", {"cat3_3", "bowtie"});

  auto& popup = root.Add<RatePopup>();
  popup._animator = dialog.animator;
  // The thanks and the question are equally tall, 222 = 58 + 28 + 136, so the footer need not
  // change its height when one makes way for the other.
  popup.thankYouPopup =
      kit::MakeText(dialog.footer, "Thanks", "Thank you!", kit::Plain(80), kit::Sized(780, 222)).GetNode();
  popup.content = kit::MakeColumn(dialog.footer, "Question", 28);
  kit::MakeText(*popup.content, "Message", "How do you like the club?", kit::Plain(48), kit::Sized(780, 58));
  Node& stars = kit::MakeRow(*popup.content, "Stars", 16);
  for (int star = 1; star <= 5; ++star) {
    Node& node = kit::MakePicture(stars, "Icons/star", kit::Sized(136, 136)).GetNode();
    node.SetName(std::to_string(star));
    // `star` is captured by value, so each button keeps its own rating from 1 to 5. `popup` is
    // captured by reference, and the handler is bound to that same component.
    kit::AddButton(node).onClick.Add(popup.Bind([&popup, star] { popup.RateUs(star); }));
  }
  kit::MakeCloseButton(dialog).onClick.Add(popup.Bind(&RatePopup::Pop));
}

void FillPage(Node& page, const Exhibit& exhibit, CanvasManager& screens) {
  kit::MakeText(page, "Title", exhibit.name, kit::Outlined(120), kit::At({0, 420}, {900, 160}));
  kit::MakeSeatedCat(page, "idle", {exhibit.coat}, {0, 60});
  // The popup's name is copied into the handler, and the binding goes to `screens`, whose Push it
  // calls.
  kit::MakeButton(page, "Open", kit::Green, kit::At({0, -300}, {460, 170}))
      .onClick.Add(screens.Bind([&screens, popup = exhibit.popup] { screens.Push(popup); }));
}

// Gives the pager its arrows, stars and dots. Stars and dots are made one for each exhibit, so
// their number matches the pages that BuildStarterScene adds.
void AddPageControls(Node& parent, SnapScroll::ScrollSnapRect2& pager) {
  pager.prevButton =
      kit::MakeSquareButton(parent, "Back", "arrow_left", kit::Blue, kit::At(kit::Left, {100, 200}, {128, 128}));
  pager.nextButton =
      kit::MakeSquareButton(parent, "Forward", "arrow_right", kit::Blue, kit::At(kit::Right, {-100, 200}, {128, 128}));
  pager.unselectedPage = kit::Art("Icons/star_empty");
  pager.selectedPage = kit::Art("Icons/star");
  pager.pageSelectionIcons = kit::MakeRow(parent, "Icons", 24, kit::At(kit::Top, {0, -200}, {0, 0}));
  Node& dots = kit::MakeRow(parent, "Dots", 28, kit::At({0, -400}, {0, 0}));
  for (const Exhibit& exhibit : kExhibits) {
    kit::MakePicture(*pager.pageSelectionIcons, "Icons/star_empty", kit::Sized(128, 128));
    Node& dot = kit::MakeRect(dots, exhibit.name, kit::Sized(48, 48));
    kit::MakeShape(dot, "Off", kit::Shape::Disc, kit::Cream);
    // The mark is inset by 8, so it is 32 wide and leaves a ring of the 48-wide disc in view.
    kit::MakeShape(dot, "Mark", kit::Shape::Disc, kit::Berry, kit::Fill(8));
    pager.pageDots.emplace_back(dot);
  }
}

}  // namespace

void BuildStarterScene(Node& scene) {
  AddPersistentRoot(scene);
  const SceneFrame frame = AddSceneFrame(scene, kit::Sky);
  frame.screens.Serializers.uiAsset = {{eUIName::ShopPopup, eUIType::Popup, BuildShopPopup},
                                       {eUIName::VictoryPopup, eUIType::Popup, BuildVictoryPopup},
                                       {kRatePopup, eUIType::Popup, BuildRatePopup}};
  kit::MakeSky(frame.canvas);

  auto& pager = frame.canvas.AddChild("Pager").Add<SnapScroll::ScrollSnapRect2>();
  DressPager(pager, 0);
  // After the pager, so that the arrows, stars and dots are drawn over its pages.
  AddPageControls(frame.canvas, pager);
  auto& bar = frame.canvas.AddChild("TabBar").Add<SnapScroll::SnapGroupButton>();
  Node& tabs = DressTabBar(bar, pager);
  for (const Exhibit& exhibit : kExhibits) {
    FillPage(AddPage(pager, exhibit.name), exhibit, frame.screens);
    DressTab(tabs.AddChild(exhibit.name).Add<SnapScroll::HomeButton>(), bar, exhibit.icon);
  }
}

}  // namespace content
