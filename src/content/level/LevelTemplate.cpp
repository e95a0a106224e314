#include "content/level/LevelTemplate.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <set>

#include "content/kit/Kit.h"
#include "engine/draw/Collider.h"
#include "engine/motion/SkeletonData.h"
#include "engine/scene/JsonView.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Layout.h"
#include "gameplay/level/Character.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"

using namespace ProjectTemplate;

namespace content {
namespace {

/// How far below a cat's middle its paws are, at full size.
constexpr float kPawDepth = 100;
/// Half the size of a seat's picture, at full size.
constexpr Vec2 kSeatHalfSize{145, 155};

Vec2 PlaceOf(const JsonView& thing) { return thing["position"].As<Vec2>() * kPixelsPerUnit; }

/// `origin` is where the parent stands in the level.
Node& AddPicture(Node& parent, const JsonView& picture, Vec2 origin = {}) {
  const auto art = picture["art"].As<std::string>();
  if (!Resources::IsResourcePath(art)) picture["art"].Fail("must be a path within the assets");
  const Sprite sprite = Sprite::Load(art);
  const kit::Place place = kit::At(PlaceOf(picture) - origin, sprite.Size() * picture["scale"].Or(1.0F));
  Node& node = kit::MakeRect(parent, art.substr(art.rfind('/') + 1), place);
  node.Add<Image>().sprite = sprite;
  if (picture["flip"].Or(false)) node.SetScale({-1, 1});
  return node;
}

/// The nearest of the seats on whose pictures this point lies, or none. The level check finds a prop's seat by the
/// same rule, so that the seat that the picture shows it at is the one whose cat holds it.
Ref<Seat> SeatAt(Node& seats, Vec2 point, float catScale) {
  const Node* nearest = nullptr;
  float nearestDistance = 0;
  for (const Node* seat : seats.Children()) {
    const Vec2 offset = glm::abs(point - seat->LocalPosition());
    const float distance = glm::length(offset);
    if (offset.x < kSeatHalfSize.x * catScale && offset.y < kSeatHalfSize.y * catScale &&
        (!nearest || distance < nearestDistance)) {
      nearest = seat;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->Get<Seat>() : Ref<Seat>();
}

/// Something in front of the cats that stands on a seat is the cat's to hold: it is drawn with that seat, so that a
/// nearer cat still covers it and the hint marker does not sink behind it.
void AddInFront(Node& front, Node& seats, const JsonView& picture, float catScale) {
  const Ref<Seat> seat = SeatAt(seats, PlaceOf(picture), catScale);
  if (!seat) {
    AddPicture(front, picture);
    return;
  }
  Node& prop = AddPicture(seat->GetNode(), picture, seat->GetNode().LocalPosition());
  prop.SetSiblingIndex(seat->_clickHint->SiblingIndex());
}

CharId ReadCat(const JsonView& seat) {
  CharId cat{seat["ID"].As<int>(), seat["catID"].As<int>(), seat["colorID"].As<int>(),
             seat["mixStringName"].Or<std::string>("")};
  for (const std::string& skin : {cat.SkinName(), cat.mixStringName}) {
    if (!skin.empty() && !Skeleton::LoadData("Skeletons/Cat")->FindSkin(skin)) seat.Fail("no cat has the skin " + skin);
  }
  return cat;
}

Node& MakeHintMarker(Node& seat, float catScale) {
  Node& marker = seat.AddChild("Hint");
  auto& collider = marker.Add<Collider>();
  collider.tag = Seat::kHintTag;
  collider.radius = 150 * catScale;  // The cushion under it counts, too.
  kit::AddBob(kit::MakePicture(marker, "Icons/hint_marker", kit::At({0, -10}, {108, 130})).GetNode(), 18, 0.9F);
  marker.SetActive(false);
  return marker;
}

Label& MakeNameTag(Node& parent, const std::string& name, Vec2 position) {
  Node& tag = kit::MakeShape(parent, "Name " + name, kit::Shape::Tag, kit::Cream, kit::At(position, {0, 52})).GetNode();
  tag.Add<LinearLayoutGroup>(Axis::Horizontal).padding = {.left = 18, .right = 18};
  tag.Add<ContentSizeFitter>().horizontal = true;
  return kit::MakeWord(tag, "Label", name, kit::Plain(kit::kSmallestText));
}

void AddSeat(Node& seats, Node& above, const JsonView& json, float catScale) {
  const Vec2 place = PlaceOf(json);
  Node& node = seats.AddChild("Decoration");  // The puzzle's seats are numbered when the level is set up.
  node.SetLocalPosition(place);

  auto& seat = node.Add<Seat>();
  seat.charId = ReadCat(json);
  seat._name = json["name"].As<std::string>();
  seat._runtimeCollected = json["given"].Or(false);
  seat._collected = json["decoration"].Or(false);

  TovixUlts::SpineUtils& cat = kit::MakeCat(node, "idle", {seat.charId.SkinName()}, catScale);
  seat._character = cat.GetNode().Add<Character>();
  seat._character->_spineRdr = cat;
  seat._clickHint = MakeHintMarker(node, catScale);

  seat._nameText = MakeNameTag(above, seat._name, place - Vec2(0, kPawDepth * catScale + 30));
  seat._uiNameText = seat._nameText->GetNode().Parent();
  seat._puff = kit::MakeBurst(node, "small_heart", kit::Pink.face, kit::Sized(0, 0));
  seat._puff->GetNode().SetAsFirstSibling();  // From behind the cat, or they would hide its happy face.
  seat._puff->playOnShown = false;
  seat._puff->direction = {-15, 195};
  seat._puff->speed = {720, 1020};
  seat._puff->size = {40, 62};
}

/// Cats lower in the picture are nearer, and draw over those behind them.
void SortByDepth(Node& seats) {
  std::vector<Node*> order = seats.Children();
  std::ranges::stable_sort(order, std::greater(), [](const Node* seat) { return seat->LocalPosition().y; });
  for (Node* seat : order) seat->SetAsLastSibling();
}

std::set<int> CheckSeats(const LevelController& level, const JsonView& json) {
  std::set<int> ids;
  for (const Ref<Seat>& seat : level.ListSeats()) {
    if (!ids.insert(seat->CharId().ID).second) json.Fail("two have the ID " + std::to_string(seat->CharId().ID));
  }
  if (std::ranges::all_of(level.ListSeats(), &Seat::RuntimeCollected)) json.Fail("no cat is left to seat");
  return ids;
}

LevelClue ReadClues(const JsonView& json, const std::set<int>& ids) {
  LevelClue clues;
  for (const JsonView& clue : json.Items()) {
    const auto args = clue["args"].As<std::vector<int>>();
    if (args.empty() || !std::ranges::all_of(args, [&](int id) { return ids.contains(id); })) {
      clue["args"].Fail("expected one or more of the puzzle's cats");
    }
    clues._listClues.push_back({clue["text"].As<std::string>(), args});
  }
  if (clues.ListClues().empty()) json.Fail("expected one or more");
  return clues;
}

}  // namespace

void BuildLevel(Node& root, const JsonView& level) {
  Node& behind = root.AddChild("Picture");
  Node& seats = root.AddChild("Seats");
  Node& front = root.AddChild("Foreground");
  Node& above = root.AddChild("Names");

  auto& controller = root.Add<LevelController>();
  controller.catScale = level["catScale"].Or(1.0F);
  if (controller.catScale <= 0) level["catScale"].Fail("expected more than 0");

  for (const JsonView& seat : level["seats"].Items()) AddSeat(seats, above, seat, controller.catScale);
  for (const JsonView& picture : level["picture"].Items()) {
    if (picture["front"].Or(false)) {
      AddInFront(front, seats, picture, controller.catScale);
    } else {
      AddPicture(behind, picture);
    }
  }
  controller.GatherSeats();
  SortByDepth(seats);
  controller._levelClue = ReadClues(level["clues"], CheckSeats(controller, level["seats"]));
}

}  // namespace content
