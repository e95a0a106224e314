#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Signal.h"
#include "foundation/patterns/SceneSingleton.h"
#include "player/items/ItemResourceType.h"
#include "presentation/canvas/eUIName.h"

class Button;
class Camera;
class Image;
class Label;
class ScrollView;

namespace TovixUlts {
class AnimatorController;
}

namespace ProjectTemplate {

class CharacterItemUI;
class ClueItem;
class LevelController;
class Seat;
struct CharId;

/// The gameplay screen: it builds the level with its cards and clues, keeps the hearts, and runs the boosters' modes.
class GameplayMenu : public ZazeVaze::SceneSingleton<GameplayMenu> {
 public:
  // Set by the scene.
  Ref<::Camera> _camera;
  Ref<Node> _stage;  ///< The level is built under it.
  Template _cluePrefab, _characterItemPrefab;
  Ref<Node> _containerClueItems, _containerCharacterUIItems;
  Ref<ScrollView> _scroll;
  /// The ends of one length on a card's cat, and of the same on a seated cat of full size.
  Ref<Node> _pos1, _pos2, _posref1, _posref2;
  Ref<Node> _btnBoosterHint, _dimBoosterErase;
  Ref<Image> _imgBooster;
  Ref<TovixUlts::AnimatorController> _tutBooster;
  Ref<Node> _tutBoosterHint, _tutBoosterErase;
  Ref<Node> _characterUiContent, _boosterContent;
  std::vector<Ref<Image>> _hearts;
  Sprite _heartSpriteOff, _heartSpriteOn;
  Ref<Button> _btnOffErase, _removeAdsBtn, _btnSetting;
  Ref<Node> _parentIconChar;
  Ref<Label> _levelTxt;
  Ref<Node> _blockClick;
  std::vector<Ref<Node>> _winEffects;
  Ref<Node> _tutLv1;  ///< Its first child presses, its second moves.
  Ref<Node> _missingLevelNotice;
  Ref<Node> hardUI;
  std::string NameColor;  ///< Six hex digits.
  Color ClueColor, hardClueColor;
  Ref<Image> clueBGUI, handleImage;
  Sprite clueBGSprite;
  Color handleImageColor;
  /// Raised at the start of a hard level, for the rest of its look.
  Signal<> onHardLevel;

  /// A cat was dropped on another's seat.
  void OnWrong();
  void OnDoneClue();
  /// Gives the hearts back and plays on, unless the attempt has ended.
  void Revive(bool isAds, int amount);
  void ShowWinEff();
  /// Shows the hard level's banner for a moment.
  Routine AnnounceHardLevel();

  /// Enters or leaves a booster's mode.
  void UseBooster(ZazeVazeSample::ItemResourceType booster);
  void Hint(bool justCheck = false);
  void Erase(bool justCheck = false);
  void OffHint();
  void OffErase();
  /// The erase mode's tap on a clue.
  void EraseClue(const ClueItem& clue);
  /// Seats those of these cats that are still in the bar. It takes a copy, since seating them empties a clue's own
  /// list.
  void CollectList(std::vector<int> ids);

  /// Brings a cat's card into view or, once it is seated, has it wave.
  void GotoCharacter(const std::string& name, bool anim);
  /// The hand that teaches the first level.
  void ShowTut(bool isShow);
  std::optional<std::string> GetNameString(const CharId& charId) const;

  /// The scale at which a card's cat is as large as a seated one.
  float Scale() const;
  /// The level is under way, and no popup covers it.
  bool Canplay() const;
  bool CanUseBooster() const;
  bool Hinting() const { return _hinting; }
  bool Erasing() const { return _erasing; }
  int CluesDone() const { return _cluesDone; }
  const std::vector<Ref<CharacterItemUI>>& ListCharacterItemUis() const { return _listCharacterItemUis; }
  Node& ParentIconChar() const { return *_parentIconChar; }
  ::Camera& Camera() const { return *_camera; }
  Image& ImgBooster() const { return *_imgBooster; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;

  void OpenOnClick(Button& button, ZazeVaze::eUIName screen);
  void StyleHardLevel();
  bool CreateLevel();
  void BuildCardBar();
  void BuildClueList();
  void RefreshRemoveAds();
  void RefreshHearts();
  void HintSeat(Seat& seat);
  void SetErasing(bool erasing);
  void ShowInstruction(ZazeVazeSample::ItemResourceType booster);
  Routine MoveTo();
  Routine PlayFireworks();

  int _heart = 2;
  bool _hinting = false;
  bool _erasing = false;
  bool _couldPlay = false;  // At the end of the last frame, in hint mode.
  int _cluesDone = 0;
  Ref<LevelController> _levelController;
  std::vector<Ref<CharacterItemUI>> _listCharacterItemUis;
  std::vector<Ref<ClueItem>> _listClueItem;
  RoutineHandle _handLoop;
};

}  // namespace ProjectTemplate
