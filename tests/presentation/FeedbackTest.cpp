/*
 * Checks the feedback a player hears, feels and sees: sounds and mixer levels, vibration, and
 * reward icons that fly to a counter. Sounds and pulses are read back from a recording device,
 * icons and texts from the scene. The item tests share a fixture that wires one coin counter, one
 * spend display and the effect manager, and count icon landings and finished flights through
 * callbacks. Pausing is tested by setting the time scale to 0 while Wait goes on.
 */
#include <set>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "presentation/audio/AudioObjectController.h"
#include "presentation/buttons/ButtonScaler.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/haptics/Vibration.h"
#include "presentation/items/AddItemEffectManager.h"
#include "presentation/items/ItemShowController.h"
#include "presentation/items/ItemSpendShowUIController.h"
#include "presentation/items/TextData.h"
#include "presentation/pool/PoolingManager.h"
#include "support/PresentationTest.h"

namespace {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using testing::ElementsAre;
using Vibration::HapticType;
using Vibration::VibrationManager;
using Form = platform::Vibrator::Form;
using Pulse = host::RecordingVibrator::Vibration;

class AudioByName : public PresentationTest {
 protected:
  static AudioManager& Audio() { return *AudioManager::Instance(); }
  static float Decibels(std::string_view group) {
    return *AudioManager::mixerAudioManager().masterMixer->Decibels(group);
  }
};

TEST_F(AudioByName, EveryNameInTheTableHasAClip) {
  BuildManagers();
  // The first entry is skipped, and each name after it needs a clip longer than zero, so a sound
  // added to the enum without a clip fails here under its own name.
  for (const Enumerator& name : Enumerators<eSoundName>().subspan(1)) {
    EXPECT_GT(Audio().LengthOfAudioClip(static_cast<eSoundName>(name.value)), 0) << name.name;
  }
  Audio().PlayMusic(eMusicName::BG_Home);
  Step();
  EXPECT_TRUE(Audio().IsSameMusicClip(Audio().GetAudioClip(eMusicName::BG_Home)));
  EXPECT_TRUE(Device().sound.Playing(Device().sound.played.at(0))->loop);
}

TEST_F(AudioByName, SceneRowsHoldOverTheTableAndAnUnknownNameStaysSilent) {
  const std::vector clips{AudioClip::Load("Audio/lose"), AudioClip::Load("Audio/seated")};
  // Two rows share one name, and the second has no clips: it must not empty the first.
  BuildManagers({{}, {{eSoundName::select, clips}, {eSoundName::select, {}}}});
  Audio().Shot(eSoundName::None);
  // Two clips mean indexes 0 and 1, so index 2 is out of range and plays nothing.
  Audio().ShotWithIndex(eSoundName::select, 2);
  Step();
  EXPECT_TRUE(Device().sound.played.empty());
  EXPECT_TRUE(Logged("Audio None has no clip"));

  // Twenty shots give both clips a chance to come up. The set drops repeats and sorts the names,
  // so the check holds whatever order they played in.
  for (int i = 0; i < 20; ++i) {
    Audio().Shot(eSoundName::select);
    Step();
  }
  EXPECT_THAT(std::set(Device().sound.played.begin(), Device().sound.played.end()),
              ElementsAre("Audio/lose", "Audio/seated"));
}

TEST_F(AudioByName, SwitchesAndVolumesHoldAfterARestart) {
  BuildManagers();
  Audio().SetSFX(false);
  Audio().SetMusicVolume(0.1F);
  Audio().SetMasterVolume(7);
  Restart();
  BuildManagers();
  EXPECT_FALSE(Player().SoundFX());
  // Levels follow 20 * log10(volume): 0.1 gives -20 and 1 gives 0. The master volume of 7 reads as
  // 0 dB because it is held to 1, and a group that is switched off sits at -80, as the logarithm
  // of 0 has no finite value.
  EXPECT_FLOAT_EQ(Decibels("SoundFX"), -80);
  EXPECT_FLOAT_EQ(Decibels("Music"), -20);
  EXPECT_FLOAT_EQ(Decibels("Master"), 0);

  Audio().SetSFX(true);
  Audio().Mute(true);
  EXPECT_FLOAT_EQ(Decibels("SoundFX"), 0);
  // Mute acts on the master, so the effects group still reads 0 dB underneath.
  EXPECT_FLOAT_EQ(Decibels("Master"), -80);
}

TEST_F(AudioByName, MusicFadesOnlyWhileItIsSwitchedOn) {
  BuildManagers();
  Audio().Fade(0, 1);
  Wait(0.5);
  EXPECT_NEAR(AudioManager::mixerAudioManager().GetMusicVolumn(), 0.5, 0.02);
  Wait(1);
  Audio().SetMusic(false);
  // A fade up must not bring back music that has been switched off; the level is still at -80 when
  // the fade's second is over.
  Audio().Fade(1, 1);
  Wait(2);
  EXPECT_FLOAT_EQ(Decibels("Music"), -80);
}

TEST_F(AudioByName, MusicAndEffectsAreHeldAndStoppedApart) {
  BuildManagers();
  Audio().PlayMusic(eMusicName::BG_Home);
  Audio().Shot(eSoundName::lose);
  // Voices are numbered in the order they started: 0 is the music, 1 the effect. A voice that has
  // stopped yields nothing, which the false checks rely on.
  const auto heard = [this](int nth) { return Device().sound.Playing(Device().sound.played.at(nth)); };
  using Voice = platform::VoiceSettings;

  Audio().ChangePitch(2);
  Audio().PauseMusic();
  Step();
  EXPECT_EQ(heard(0), (Voice{.pitch = 2, .loop = true, .paused = true}));
  EXPECT_EQ(heard(1), Voice());

  int faded = 0;
  Audio().StopSFX();
  Audio().ResumeMusic();
  EXPECT_FALSE(heard(1));
  AudioManager::mixerAudioManager().FadeMasterVolume(0.1F, 1, Count(faded));
  Wait(1.1);
  EXPECT_FALSE(heard(0).value().paused);
  EXPECT_FLOAT_EQ(Decibels("Master"), -20);
  EXPECT_EQ(faded, 1);

  Audio().StopMusic();
  EXPECT_FALSE(heard(0));
  EXPECT_EQ(Device().sound.played.size(), 2U) << "Resuming started the music over";
}

TEST_F(AudioByName, AnObjectsOwnSourceFollowsTheBusAndSaysWhenItCannotPlay) {
  BuildManagers();
  Node& node = Scenes::Active().AddChild("Radio");
  auto& radio = node.Add<AudioObjectController>();
  EXPECT_EQ(radio.Volume(), 0);
  EXPECT_TRUE(Logged("AudioSource is Null"));
  auto& source = node.Add<AudioSource>();
  Step();

  int faded = 0;
  radio.ShotAudioClip(eMusicName::BG_Home, 0, 0.5F);
  radio.FadeVolume(3, 0.5F, Count(faded));
  PostEvent(radio, EventID::Mute);
  Wait(1);
  // The fade aims at 3, but the volume ends at 1, its upper limit. Muting does not stop playback,
  // so both conditions hold together.
  EXPECT_TRUE(radio.IsPlaying() && radio.Mute());
  EXPECT_EQ(radio.Volume(), 1);
  EXPECT_EQ(faded, 1);

  PostEvent(radio, EventID::PauseGame);
  EXPECT_FALSE(radio.IsPlaying());
  PostEvent(radio, EventID::ContinueGame);
  EXPECT_TRUE(radio.IsPlaying());
  radio.StopAudioClip();
  // Continuing wakes a source that the pause had halted; one stopped by StopAudioClip stays silent
  // until Play.
  PostEvent(radio, EventID::ContinueGame);
  EXPECT_FALSE(radio.IsPlaying());
  radio.Play();
  EXPECT_TRUE(radio.IsPlaying());

  source.SetEnabled(false);
  radio.ShotAudioClipNoAdd(eSoundName::lose, 0);
  EXPECT_TRUE(Logged("AudioSource is Disable"));
}

using Haptics = PresentationTest;

TEST_F(Haptics, PulsesFollowTheirStrengthAndThePlayersSetting) {
  Device().Info().operatingSystem = "Android 13 / API-33";
  BuildManagers();
  for (const bool allowed : {false, true}) {
    Player().SetVibrate(allowed);
    for (const auto type : {HapticType::None, HapticType::Sort, HapticType::Medium, HapticType::Hard}) {
      VibrationManager::Instance()->Vibrate(type);
    }
  }
  // Eight calls leave three pulses: the first four fall under the switched-off setting, and None
  // sends nothing.
  EXPECT_THAT(Device().vibrator.vibrations, ElementsAre(Pulse{{30}}, Pulse{{100}}, Pulse{{150}}));
}

TEST_F(Haptics, FormFollowsTheApiLevelEvenWhenThatIsUnreadable) {
  using Motor = Vibration::Vibration;
  Motor::VibratePop();
  EXPECT_TRUE(Device().vibrator.vibrations.empty());

  Motor::Init();
  // The level is the number after API-, and other text may stand around it. At 25 the pulse is
  // plain, at 26 it is an effect, and a string without a readable number falls back to plain. Init
  // ran just once, so the string is read anew for each pulse.
  const std::pair<const char*, Form> cases[] = {{"API-25", Form::Plain},
                                                {"OS API-26 (x)", Form::Effect},
                                                {"API-", Form::Plain},
                                                {"API-xy", Form::Plain},
                                                {"", Form::Plain}};
  for (const auto& [system, form] : cases) {
    Device().Info().operatingSystem = system;
    Motor::VibrateNope();
    EXPECT_EQ(Device().vibrator.vibrations.back(), (Pulse{{0, 50, 50, 50}, form})) << system;
  }
  Motor::CancelAndroid();
  EXPECT_EQ(Device().vibrator.cancellations, 1);
}

TEST_F(Haptics, PressedButtonGivesWayPulsesAndClicksEvenWhilePaused) {
  BuildManagers();
  Node& button = BuildCanvas([](Node& canvas) {
                   Node& node = AddRect(canvas, {300, 200});
                   node.Add<Image>().raycastTarget = true;
                   node.Add<ButtonScaler>().endScale = {0.8F, 0.8F};
                 }).Child(0);
  Step();
  Time::SetScale(0);
  Press(ScreenPoint(button));
  // Game time stands still at scale 0, so shrinking and growing back must run on real time.
  Wait(0.1);
  EXPECT_THAT(button.Scale(), IsAt(0.8, 0.8));
  Release();
  Wait(0.15);
  EXPECT_THAT(button.Scale(), IsAt(1, 1));

  // Without the scale effect the tap still clicks: two presses make two sounds but one pulse.
  button.Get<ButtonScaler>()->useScaleEffect = false;
  Tap(button);
  EXPECT_EQ(Device().vibrator.vibrations.size(), 1U);
  EXPECT_EQ(Device().sound.played.size(), 2U);
}

class ItemEffects : public PresentationTest {
 protected:
  ItemEffects() {
    BuildManagers();
    Player().CoinFake = Player().DiamondFake = 0;
    Content().templates["Pool/ItemShowUIPrefab"] = Content().templates["Pool/ItemRewardUIShow"] = [](Node& root) {
      root.Add<ItemShowUIController>().displayImage = root.Add<Image>();
    };
    Content().templates["Pool/ItemShowSpritePrefab"] = [](Node& root) {
      root.Add<ItemShowSpriteController>().displayImage = root.Add<SpriteRenderer>();
    };
    Build([](Node& root) { root.Add<PoolingManager>(); });
    BuildCanvas([](Node& canvas) { canvas.Add<CanvasManager>(); });
    BuildCanvas([this](Node& canvas) {
      counter = AddRect(canvas, {200, 80}, {300, 1000}).Add<Label>();
      counter->GetNode().Add<TextData>();
      spend = canvas.Add<ItemSpendShowUIController>();
      spend->childRect = AddRect(canvas, {200, 80});
      spend->canvasGroup = spend->childRect->Add<CanvasGroup>();
      spend->iconImg = spend->childRect->Add<Image>();
      spend->valueTxt = spend->childRect->Add<Label>();

      effects = canvas.Add<AddItemEffectManager>();
      effects->canvas = canvas.Get<Canvas>();
      effects->canvasUI = effects->posRewardUI = canvas;
      effects->listPosShowItemEffect = {{ItemResourceType::Coin, counter->GetNode()}};
      effects->listPosShowItemSpendEffect = {{ItemResourceType::Coin, spend}};
    });
    Step();
  }

  static int IconsOut() {
    // Icons that have landed stay in the scene hidden, so only shown ones count as out.
    return static_cast<int>(std::ranges::count(Scenes::FindAll<ItemShowController>(), true,
                                               [](const auto& icon) { return icon->IsShown(); }));
  }

  Ref<AddItemEffectManager> effects;
  Ref<Label> counter;
  Ref<ItemSpendShowUIController> spend;
  int landed = 0, done = 0;
};

TEST_F(ItemEffects, CounterFollowsBothKindsOfUpdateAndCatchesUpWhenShown) {
  // 1999 is cut down to 1.9K, not rounded up to 2K, so the text does not claim more than there is.
  Player().CoinFake = 1999;
  PostEvent(*effects, EventID::UpdateData);
  EXPECT_EQ(counter->Text(), "1.9K");
  Player().CoinFake = 20;
  PostEvent(*effects, EventID::UpdateDataSmooth);
  EXPECT_EQ(counter->Text(), "20");

  counter->SetActive(false);
  counter->GetNode().Get<TextData>()->textType = TextType::Level;
  Player().SetCurrentLevel(7);
  // No event is posted after the level changes: being shown again is enough to refresh the text.
  counter->SetActive(true);
  EXPECT_EQ(counter->Text(), "Level: 7");
}

TEST_F(ItemEffects, FlightsLandTheWholeRewardOnTheCounterWhileTheGameIsPaused) {
  EXPECT_EQ(effects->canvas->sorting.order, 1);
  Time::SetScale(0);
  for (const TypeEffect style : {TypeEffect::Type1, TypeEffect::Type2}) {
    effects->typeEffectUI = style;
    // 23 does not divide by 5: four apiece would give 20, so the remaining 3 have to land as well.
    // Two styles then make 46, with ten icon callbacks and one final callback for each flight.
    effects->ShowItemsUI(ItemResourceType::Coin,
                         {.valueReward = 23, .amountItem = 5, .callbackOne = Count(landed), .callback = Count(done)});
    EXPECT_EQ(effects->countShowUI, 1);
    Wait(4);
  }
  EXPECT_EQ(counter->Text(), "46");
  EXPECT_EQ(landed, 10);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(effects->countShowUI, 0);
  EXPECT_EQ(IconsOut(), 0);
  const Vec2 end = counter->GetNode().Position();
  EXPECT_THAT(effects->canvasUI->Find("ItemShowUIPrefab")->Position(), IsAt(end.x, end.y));
}

TEST_F(ItemEffects, NoMoreIconsFlyThanThereIsToGive) {
  const Node& from = effects->GetNode();
  // An icon carries at least 1, so a reward of 2 sends two icons although nine are asked for.
  const ItemFlight flight{.valueReward = 2, .amountItem = 9, .callbackOne = Count(landed), .callback = Count(done)};
  effects->ShowItemsUIWithPos(ItemResourceType::Diamond, from, counter->GetNode(), flight);
  // The 3 given here replaces the 2 inside the flight, so diamonds and landed icons both come to 2
  // + 3 = 5.
  effects->ShowItemsSpriteToPos(ItemResourceType::Diamond, from, counter->GetNode(), 3, flight);
  // Rewards of 0 and -1 start nothing and do not call back either, which is why done stays at 2.
  effects->ShowItemsUIWithStartPos(ItemResourceType::Diamond, from, {.valueReward = 0, .callback = Count(done)});
  effects->ShowItemsSpriteToPos(ItemResourceType::Diamond, from, from, -1, flight);
  Wait(3);
  EXPECT_EQ(Player().DiamondFake, 5);
  EXPECT_EQ(landed, 5);
  EXPECT_EQ(done, 2);

  effects->ShowItemsUIWithEndPos(ItemResourceType::Diamond, from, flight);
  effects->StopAll();
  Wait(3);
  EXPECT_EQ(landed, 5);
  EXPECT_EQ(IconsOut(), 0);
  EXPECT_EQ(effects->countShowUI, 0);

  // The stopped flight paid nothing, so 5 + 4 makes 9; had its 2 been added, the total would be
  // 11.
  effects->ShowItemsUIWithEndPos(ItemResourceType::Diamond, from, {.valueReward = 4, .amountItem = 0});
  Wait(4);
  EXPECT_EQ(Player().DiamondFake, 9) << "One icon flies all the same";
}

TEST_F(ItemEffects, SpendTextIsRedOrGreenAndStartsOver) {
  PostEvent(*effects, EventID::ShowSpendItemUI, {ItemResourceType::Coin, "-500"});
  // Hint has no spend display in the list, so this must leave the coin text as it is.
  PostEvent(*effects, EventID::ShowSpendItemUI, {ItemResourceType::Hint, "-1"});
  Wait(1.4);
  EXPECT_EQ(spend->valueTxt->Text(), "-500");
  EXPECT_EQ(spend->valueTxt->Style().color, (Color{1, 0, 0, 1}));
  EXPECT_THAT(spend->childRect->AnchoredPosition(), IsAt(0, -100));

  effects->ShowSpendItemUI(ItemResourceType::Coin, "+20", false);
  EXPECT_EQ(spend->valueTxt->Style().color, (Color{0, 1, 0, 1}));
  Wait(1.4);
  // The second showing began at 1.4 s. Had the first one's clock run on, it would now stand at 2.8
  // s, past the fade-out that is over by 2.2 s, so a full alpha proves the restart.
  EXPECT_EQ(spend->canvasGroup->alpha, 1);
  Wait(0.8);
  EXPECT_EQ(spend->canvasGroup->alpha, 0);
}

}  // namespace
