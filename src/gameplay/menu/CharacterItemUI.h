#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "gameplay/level/CharId.h"
#include "gameplay/level/IdlingCat.h"

class CanvasGroup;
class Label;
class LayoutElement;
class ScrollView;

namespace ProjectTemplate {

class Seat;

/// A card in the bar. A sideways drag scrolls the bar; any other lifts the cat out, to be dropped on a seat.
class CharacterItemUI : public IdlingCat, public DragHandler {
 public:
  /// How far above the pointer a cat is carried, so that no finger hides it, as a share of the screen's height.
  static constexpr float kCarryHeight = 0.1F;

  // Set by the template.
  Ref<TovixUlts::SpineUtils> _spineIcon;
  Ref<Label> _nameText;
  Ref<Node> _pivotIcon;  ///< What is lifted.
  Ref<LayoutElement> _layoutElement;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _parentIconChar;  ///< What it comes back to.

  CharacterItemUI() : IdlingCat(80, 98) {}

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Dresses the cat as its record says.
  void SetupSkin();
  /// Takes the card out of the bar, and seats its cat.
  void Collect();
  /// Brings the cat back to its card.
  void BackToNormal();
  /// The cat waves.
  void OnFocus();

  bool Collected() const { return _collected; }
  bool IsDragging() const { return _isDragging; }
  TovixUlts::SpineUtils& SpineIcon() const { return *_spineIcon; }
  Label& NameText() const { return *_nameText; }
  const std::string& NameString() const { return _nameString; }
  void SetNameString(std::string name) { _nameString = std::move(name); }
  const ProjectTemplate::CharId& CharId() const { return *_charId; }
  /// The seat's own record, which lives as long as the scene.
  void SetCharId(const ProjectTemplate::CharId& charId) { _charId = &charId; }
  Ref<ScrollView> ParentScrollRect() const { return _parentScrollRect; }
  void SetParentScrollRect(Ref<ScrollView> scroll) { _parentScrollRect = scroll; }
  /// The seat that shows this cat's ghost.
  Ref<Seat> Snapping() const { return _snapping; }
  void SetSnapping(Ref<Seat> seat) { _snapping = seat; }

 private:
  void OnFirstFrame() override;
  void Tick() override;
  TovixUlts::SpineUtils& Spine() const override { return *_spineIcon; }

  void Lift();
  bool IsOwn(const Seat& seat) const;
  void Preview(Ref<Seat> seat);
  void DropRight();
  void DropWrong();
  void OnReturned();
  void PutInCard();

  Ref<ScrollView> _parentScrollRect;
  std::string _nameString;
  const ProjectTemplate::CharId* _charId = nullptr;
  Ref<Seat> _snapping;
  bool _isDragging = false;
  bool _routeToScroll = false;
  bool _collected = false;
  bool _wronging = false;
  Vec2 _startAnchorPos{0, 0};
};

}  // namespace ProjectTemplate
