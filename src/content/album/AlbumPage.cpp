/*
 * Lays out the cat album: a scrolling grid of cards under a header with a progress bar and gifts,
 * plus the close-up popup of one cat. BuildAlbumPage makes the list first, gives CollectionPopup
 * the list's content and BuildCard as the template for its cards, and then lays the header over
 * the list. Each gift on the bar is tied to a reward preview on the header's shelf. The code here
 * builds nodes and fills in the components' references, and leaves the behaviour to those
 * components.
 */
#include "content/album/AlbumPage.h"

#include "content/kit/Kit.h"
#include "content/rewards/RewardCell.h"
#include "engine/ui/Layout.h"
#include "presentation/scrolling/ViewportVisibilityHandler.h"
#include "screens/album/CollectionItem.h"
#include "screens/album/CollectionPopup.h"
#include "screens/album/CollectionShowPopup.h"
#include "screens/rewards/GiftProgressUI.h"
#include "screens/rewards/HiddenRewardClick.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace ProjectTemplate;
using namespace Vellum::UI;
using namespace ZazeVaze;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;

namespace content {
namespace {

constexpr Color kButter = Color::Hex(0xFFE9A8);
// The cats come in any order, so most of the album is in view at once, and a fifth row shows its edge.
constexpr int kColumns = 4;
// Four cards and the three gaps between them make kWidth 4 * (240 + 16) - 16 = 1008, which leaves
// 36 on either side of a page that is 1080 wide.
constexpr Vec2 kCard{240, 272};
constexpr float kCatSize = 0.72F;
constexpr float kGap = 16, kWidth = kColumns * (kCard.x + kGap) - kGap;
constexpr float kHeaderTop = 20, kHeaderHeight = 540;
/// How far the cards slide on under the header: past its round corners.
constexpr float kTuck = 70;

// Template for one card. It builds the parts and hands them to CollectionItem. The question mark
// is a child of the silhouette, so one switch hides or shows both.
void BuildCard(Node& root) {
  // Culling switches all of a card's children on and off, so what has a state of its own lies one level down.
  Node& face = kit::MakeShape(root, "Face", kit::Shape::Panel, kit::Cream).GetNode();
  kit::MakeShape(face, "Backdrop", kit::Shape::Well, kit::Lilac, kit::Fill(16, 16, 16, 66));
  auto& card = root.Add<CollectionItem>();
  card._btnShow = kit::AddButton(face);
  kit::Track(*card._btnShow, ScreenID::home, ButtonID::cat_collection);
  constexpr Vec2 kSeat{0, 24};
  card._spine = kit::MakeCat(face, "idle", {"cat1_1"}, kCatSize, kSeat);
  card._lockObject = kit::MakePicture(face, "Cat/Silhouettes/0", kit::At(kSeat, Vec2(230, 250) * kCatSize));
  card._lockObject->GetNode().SetName("Silhouette");
  kit::MakeText(card._lockObject->GetNode(), "Mark", "?", kit::Outlined(64), kit::At({-3, 22}, {100, 110}));
  card._txtName = kit::MakeText(face, "Name", "", kit::Plain(38), kit::BottomBand(14, 50, 14));
}

/// Several gifts can be waiting, and they share one shelf: the preview that was shown last lies on top.
class RaisedWhenShown : public Component {
 private:
  void OnShown() override { GetNode().SetAsLastSibling(); }
};

/// Where the previews lie, so that none of them covers a card.
Node& MakeShelf(Node& header) {
  Node& shelf = kit::MakeShape(header, "Shelf", kit::Shape::Well, kit::Sand, kit::BottomBand(44, 150, 40)).GetNode();
  kit::MakeText(shelf, "Tip", "Hold a gift to peek inside", kit::Plain(44, TextAlign::Center, kit::SoftInk));
  return shelf;
}

// Makes the hidden preview of one milestone's rewards and returns its sorter, which MakeGift ties
// to the gift. The caption stands in the same row that the sorter gets as `_content`, so code that
// clears that row would take the caption with it.
RewardSorter& MakePreview(Node& shelf, int milestone) {
  Node& preview = kit::MakeShape(shelf, "Preview", kit::Shape::Panel, kButter).GetNode();
  preview.SetActive(false);
  preview.Add<RaisedWhenShown>();
  Node& row = kit::MakeRow(preview, "Row", 36);
  kit::MakeWord(row, "Caption", fmt::format("For {} cats", milestone), kit::Plain(48));

  auto& sorter = preview.Add<RewardSorter>();
  sorter._content = row;
  sorter._prefab = [](Node& cell) { AddRewardCell(cell, 78)._setDataSceneCoinValue = false; };
  return sorter;
}

// Builds the gift at the fraction `along` of the bar's length, so 0.5 puts it in the middle.
// Picture, sparkles, mark and label all sit in Box, one level below the node that carries
// GiftProgressUI, and Box is the press area too.
GiftProgressUI& MakeGift(Node& bar, int index, float along, RewardSorter& contents) {
  Node& node = kit::MakeRect(bar, fmt::format("Gift{}", index), kit::At({along, 0.5F}, {0, -16}, {132, 190}));
  auto& gift = node.Add<GiftProgressUI>();
  Node& box = kit::MakeRect(node, "Box");
  kit::MakePicture(box, "Icons/gift", kit::At({0, 28}, {120, 120}));
  ParticleSystem& sparkles = kit::MakeSparkles(box, kit::At({0, 30}, {150, 150}));
  sparkles.colors = {kit::Yellow.face, kit::Yellow.edge};
  kit::AddPulse(kit::MakePicture(sparkles.GetNode(), "Icons/star", kit::At({42, 46}, {68, 68})).GetNode(), 0.2F);
  gift._listParticle = {sparkles};
  gift._claimedMark = kit::MakePicture(box, "Icons/check", kit::At({30, 0}, {72, 72})).GetNode();
  gift._textProgress = kit::MakeText(box, "Milestone", "", kit::Plain(46), kit::BottomBand(0, 56));

  auto& preview = box.Add<HiddenRewardClick>();
  preview.btn = kit::AddButton(box);
  preview.reward = contents;
  kit::Track(*preview.btn, ScreenID::home, ButtonID::gift);
  gift._hiddenRewardClick = preview;
  return gift;
}

void MakeHeader(Node& page, CollectionPopup& album) {
  const auto& table = LevelThemeInfoCollection::Instance();
  const kit::Place place = kit::At(kit::Top, {0, -kHeaderTop - kHeaderHeight / 2}, {kWidth, kHeaderHeight});
  Node& header = kit::MakeShape(page, "Header", kit::Shape::Dialog, kit::Cream, place).GetNode();
  // Cards slide on under the header, so it has to catch presses itself, or they would reach a card
  // that is out of sight.
  header.Get<Image>()->raycastTarget = true;
  kit::MakeText(header, "Title", "Cat album", kit::Plain(72, TextAlign::Left), kit::TopBand(32, 90, 56));

  Node& count = kit::MakeRow(header, "Count", 4, {kit::TopRight, kit::TopRight, kit::Right, {-56, -78}});
  album._txtAmount = kit::MakeWord(count, "Amount", "", kit::Plain(72, TextAlign::Center, kit::Berry));
  kit::MakeWord(count, "Total", fmt::format("/{}", table.CatCollectionInfos.size()),
                kit::Plain(72, TextAlign::Center, kit::SoftInk));

  // The bar sits 22 left of centre to leave room for a gift at its very end: the bar ends at 412
  // and half a gift adds 66, which makes 478 of the header's 504.
  album._progress = kit::MakeProgressBar(header, kit::At(kit::Top, {-22, -220}, {868, 64}));
  Node& shelf = MakeShelf(header);
  for (int i = 0; i < std::ssize(table.ListProgressClaim()); ++i) {
    const int milestone = table.ListProgressClaim()[i];
    // Both counts are whole numbers, so without the casts the division would give 0 for a
    // milestone short of the full album. With 40 cats, a milestone of 10 would land at 0.25.
    const auto along = static_cast<float>(milestone) / static_cast<float>(table.CatCollectionInfos.size());
    album._listGiftProgress.emplace_back(MakeGift(album._progress->RectMax(), i, along, MakePreview(shelf, milestone)));
  }
}

void BuildCloseUp(Node& root) {
  const kit::Dialog dialog = kit::MakeDialog(root, "", kit::Purple);
  dialog.footer.SetActive(false);
  auto& popup = root.Add<CollectionShowPopup>();
  popup._animator = dialog.animator;
  popup._txtName = dialog.title;
  popup._titleCongratulation =
      kit::MakeWord(dialog.body, "Congratulation", "A new friend!", kit::Plain(60, TextAlign::Center, kit::Berry))
          .GetNode();

  Node& portrait =
      kit::MakeShape(dialog.body, "Portrait", kit::Shape::Well, kit::Lilac, kit::Sized(760, 700)).GetNode();
  kit::MakeSparkles(portrait, kit::Sized(660, 560));
  kit::MakePicture(portrait, "Home/cushion", kit::At({0, -225}, {560, 220}));
  popup._spineUtils = kit::MakeCat(portrait, "ui_win", {"cat1_1"}, 2, {0, 0});
  popup._txtMessage = kit::MakeParagraph(dialog.body, "Story", "", 740, 52);

  popup._btnClose = kit::MakeCloseButton(dialog);
  kit::Track(*popup._btnClose, ScreenID::collection_show_popup, ButtonID::close);
  root.Add<ScreenAnalytics>(ScreenID::collection_show_popup);
}

}  // namespace

void BuildAlbumPage(Node& page) {
  // The list starts 20 + 540 - 70 = 490 below the page's top, and the grid's padding adds 70 + 16
  // = 86. The first row therefore rests at 576, which is 16 below the header's lower edge at 560.
  // kTuck cancels out, so changing it alters only how far the cards slide on before they vanish.
  ScrollView& list =
      kit::MakeScrollView(page, "Cats", Axis::Vertical, kit::Fill(0, kHeaderTop + kHeaderHeight - kTuck, 0, 0));
  auto& grid = list.content->Add<GridLayoutGroup>();
  grid.columns = kColumns;
  grid.cellSize = kCard;
  grid.spacing = {kGap, kGap};
  grid.padding = {.top = kTuck + kGap, .bottom = 70};
  list.GetNode().Add<TovixUlts::UI_Utility::ViewportVisibilityHandler>().scrollRect = list;

  auto& album = page.Add<CollectionPopup>();
  album._content = list.content;
  album._collectionItem = BuildCard;
  // The header comes after the list, because later siblings are drawn on top and the cards must
  // pass beneath it.
  MakeHeader(page, album);
}

void RegisterAlbum(Catalog& catalog) { catalog.templates["UI/CollectionShowPopup"] = BuildCloseUp; }

}  // namespace content
