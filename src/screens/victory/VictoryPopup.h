#pragma once

#include <string_view>
#include <vector>

#include "foundation/analytics/AnalyticID.h"
#include "presentation/canvas/SingletonUI.h"
#include "screens/album/LevelThemeInfoCollection.h"

class Button;
class Image;
class Label;
struct SkeletonEvent;
struct TrackEntry;

namespace TovixUlts {
class AnimatorController;
class SpineUtils;
namespace UI_Utility {
class ProgressBar;
}
}  // namespace TovixUlts

namespace ZazeVazeSample::UIFeature::BasicPopup::Scripts {

/// The level-won screen: the coins, once or doubled, and every few wins a blind box with a new cat in it.
class VictoryPopup : public ZazeVaze::SingletonUI<VictoryPopup> {
 public:
  // Set by the template.
  Ref<Button> _nextButton, _homeButton, _rewardButtonX2;
  /// The reward, and twice the reward.
  std::vector<Ref<Label>> _listTxtCoin;
  Ref<Image> _imgDim;
  Ref<Node> _conffetti;
  Ref<TovixUlts::UI_Utility::ProgressBar> _progress;
  Ref<Label> _progressTxt;
  Ref<Node> _pillowContent, _posNor, _posHall, _welldoneContent;
  Ref<TovixUlts::SpineUtils> _wellDone;
  Ref<Node> _homeContentOfPillow;
  Ref<TovixUlts::AnimatorController> _animatorPillow;
  Ref<Node> _blockClick;
  Ref<Node> _progressContent, _skinContent;
  /// The cat's node also has an AnimatorController.
  Ref<TovixUlts::SpineUtils> _cat, _blindBox;
  /// The name's parent is shown and hidden with it.
  Ref<Label> _txtName, _txtDes;
  Ref<Button> _getSkinAds, _tapToContinue, _loseSkin;
  Ref<Node> _titleSkin, _boxEff;
  /// The coins and the bar, which make way for the blind box.
  Ref<Node> _rewardContent;
  /// Stands in for the bar when no cat is on its way.
  Ref<Label> _txtNote;

  int valueCoin = 0;
  int catUnlockID = 0;

  void OpenStart();
  /// After the last level, says that more are coming.
  static void CheckMaxLevel();

 protected:
  virtual void SetupEnable();

 private:
  void OnCreate() override;
  void OnShown() override;

  void ShowProgress(float wins);
  void OpenPillow();
  void ShowWinContent();

  /// False while an earlier press is being answered, and for good once the coins are taken.
  bool AcceptPress();
  void Next();
  void Double();
  void GoHome();
  void ReportChoice(std::string_view choice, int coins) const;
  void PayOut(int coins, AnalyticID::LocationTracking location, const Action& leave);
  void CloseForNextLevel();

  Routine OfferBlindBox();
  void Claim();
  void OpenBlindBox();
  void OnBlindBoxEvent(const TrackEntry& entry, const SkeletonEvent& event);
  void RevealCat();
  void GreetPlayer();
  void Continue();
  void Skip();

  bool _answering = false;
  bool _offersBox = false;
  RoutineHandle _boxOffer;
  ProjectTemplate::CatCollectionInfo _prize;
};

}  // namespace ZazeVazeSample::UIFeature::BasicPopup::Scripts
