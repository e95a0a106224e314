/*
 * Checks how screens, pooled objects, toasts and the loading curtain are shown, hidden and used
 * again. Closed screens, pooled objects and toasts are kept for reuse, and the screen and pool
 * tests compare references to tell a returned object from a new one. Screen tests fill the
 * manager's table through Manage, push by name and close by call or back key; pool tests prewarm a
 * container and take from it. A Ref whose object is destroyed reads as false.
 */
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "presentation/animator/AnimatorPooling.h"
#include "presentation/buttons/AndroidBackButton.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/canvas/SingletonUI.h"
#include "presentation/curtain/LoadingTransitionFX.h"
#include "presentation/pool/PoolingManager.h"
#include "presentation/toast/ToastDisplayItemController.h"
#include "presentation/toast/ToastMgr.h"
#include "support/PresentationTest.h"

namespace {

using namespace ZazeVaze;
using namespace ZazeVazeSample;

struct PlainScreen : BaseUI {
  int argument = 0;
  // Keeps the first argument, or -1 when none is given, so a test can tell which push initialised
  // the screen last.
  void Init(const Args& args) override { argument = args.Or(0, -1); }
};

struct OnlyScreen : SingletonUI<OnlyScreen> {};

void BuildPlain(Node& root) { root.Add<PlainScreen>(); }

/// A screen that the back key closes.
Template Closable(bool topPopupOnly) {
  // The flag is captured by value because the lambda outlives this call.
  return [topPopupOnly](Node& root) {
    auto& screen = root.Add<PlainScreen>();
    Node& close = root.AddChild("Close");
    close.Add<Button>().onClick.Add(screen.Bind(&BaseUI::Pop));
    // The button is not interactable, yet the back key must still run its onClick and pop the
    // screen.
    close.Get<Button>()->interactable = false;
    close.Add<AndroidBackButton>().topPopupOnly = topPopupOnly;
  };
}

class ScreenManager : public PresentationTest {
 protected:
  CanvasManager& Manage(std::vector<CanvasPrefAssetItem> rows, std::vector<std::string> startMenu = {}) {
    BuildCanvas([&](Node& root) {
      auto& manager = root.Add<CanvasManager>();
      manager.Serializers.uiAsset = rows;
      manager.startMenu = startMenu;
    });
    return *CanvasManager::Instance();
  }
};

TEST_F(ScreenManager, ClosedScreenComesBackOnTopWithNewArguments) {
  // ShopPopup has two rows: the first one decides, so the screen opens under Popup and the Menu
  // row without a template goes unused.
  auto& manager = Manage({{eUIName::ShopPopup, eUIType::Popup, BuildPlain},
                          {eUIName::ShopPopup, eUIType::Menu, nullptr},
                          {eUIName::LosePopup, eUIType::Popup, BuildPlain}});
  const Ref<PlainScreen> shop = manager.Push<PlainScreen>(eUIName::ShopPopup, {1});
  EXPECT_EQ(shop->GetNode().Path(), "Root/Popup/ShopPopup");
  EXPECT_TRUE(manager.IsHaveUIShowing(eUIType::Popup));
  EXPECT_FALSE(manager.IsHaveUIShowing(eUIType::Menu));

  shop->Pop();
  EXPECT_FALSE(manager.IsHaveUIShowing(eUIType::Popup));
  manager.Push(eUIName::LosePopup);
  // The closed shop returns as the same object, runs Init again and moves above the LosePopup
  // opened in between.
  EXPECT_EQ(manager.Push<PlainScreen>(eUIName::ShopPopup, {2}), shop);
  EXPECT_EQ(shop->argument, 2);
  EXPECT_EQ(manager.TopOf(eUIType::Popup), shop.Get());

  // Popping by type closes more than the top: LosePopup was still open under the shop, yet no
  // popup is left.
  manager.Pop(eUIType::Popup);
  EXPECT_FALSE(manager.TopOf(eUIType::Popup));
}

TEST_F(ScreenManager, SecondPopDoesNotHandOneScreenOutTwice) {
  auto& manager = Manage({{eUIName::ShopPopup, eUIType::Popup, BuildPlain}});
  const Ref<BaseUI> older = manager.Push(eUIName::ShopPopup);
  older->Pop();
  // If the second pop stored the screen again, the next two pushes would both return it, and two
  // callers would share one screen.
  older->Pop();
  EXPECT_EQ(manager.Push(eUIName::ShopPopup), older);
  const Ref<BaseUI> newer = manager.Push(eUIName::ShopPopup);
  EXPECT_NE(newer, older);

  manager.Pop(eUIName::ShopPopup);
  EXPECT_EQ(manager.FindEnabling(eUIName::ShopPopup), newer);
}

TEST_F(ScreenManager, DuplicateOfASingleScreenGoesAndNeverStandsInItsWay) {
  auto& manager = Manage({{eUIName::ShopPopup, eUIType::Popup, [](Node& root) { root.Add<OnlyScreen>(); }}});
  const Ref<BaseUI> first = manager.Push(eUIName::ShopPopup);
  const Ref<BaseUI> duplicate = manager.Push(eUIName::ShopPopup);
  first->Pop();
  // Both are closed, so both could come up for reuse. After the step the duplicate has been
  // destroyed, and the push has to return the first.
  duplicate->Pop();
  Step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(manager.Push(eUIName::ShopPopup), first);
  EXPECT_EQ(first, OnlyScreen::Instance().Get());
}

TEST_F(ScreenManager, StartListOpensWhatItCanFromTheTable) {
  Content().templates["UI/HomeMenu"] = BuildPlain;
  int updates = 0;
  RegisterListener(EventID::UpdateCanvas, Unowned([&] { ++updates; }));
  auto& manager = Manage({}, {"None", "homemenu", "Hardlevel", "HomeMenu"});
  Step();

  EXPECT_EQ(manager.FindEnabling(eUIName::HomeMenu)->GetNode().Path(), "Root/Menu/HomeMenu");
  EXPECT_TRUE(Logged("Menu homemenu is not any eUIName"));
  EXPECT_TRUE(Logged("Screen Hardlevel has no template"));
  // Two errors for four entries: None is passed over silently, homemenu fails on its letter case,
  // Hardlevel lacks a template, and HomeMenu opens without a table row from the template at
  // UI/HomeMenu.
  EXPECT_EQ(TimesLogged("error: "), 2);
  EXPECT_EQ(updates, 1);
  EXPECT_LT(manager.GetNode().Find("BgBanner")->SiblingIndex(), manager.GetNode().Find("Popup")->SiblingIndex());
}

TEST_F(ScreenManager, BackKeyClicksEveryPlainBackButtonUnlessShielded) {
  auto& manager = Manage({{eUIName::ShopPopup, eUIType::Popup, Closable(false)}});
  manager.Push(eUIName::ShopPopup);
  manager.Push(eUIName::ShopPopup);
  Node& overlay = BuildCanvas([](Node& root) {
    root.Get<Canvas>()->sorting.order = 10;
    root.Add<InputShield>();
  });
  Back();
  EXPECT_TRUE(manager.IsShowing(eUIName::ShopPopup));

  overlay.SetActive(false);
  // Two shops are open, and both must be gone after one key press, since their buttons are not
  // limited to the top popup.
  Back();
  EXPECT_FALSE(manager.IsShowing(eUIName::ShopPopup));
}

TEST_F(ScreenManager, OneBackKeyPressClosesOnlyTheTopPopup) {
  auto& manager = Manage({{eUIName::ShopPopup, eUIType::Popup, Closable(true)},
                          {eUIName::RefillHeart, eUIType::Popup, Closable(true)},
                          {eUIName::LosePopup, eUIType::Popup, BuildPlain}});
  // The one on top ticks first, so that the other is on top by its own turn.
  const Ref<BaseUI> top = manager.Push(eUIName::ShopPopup);
  const Ref<BaseUI> below = manager.Push(eUIName::RefillHeart);
  manager.GotoTop(*top);
  Back();
  EXPECT_FALSE(top->IsShown());
  EXPECT_TRUE(below->IsShown());

  // LosePopup has no back button, but as the top popup it still keeps the one beneath it from
  // reacting until it is closed.
  const Ref<BaseUI> deaf = manager.Push(eUIName::LosePopup);
  Back();
  EXPECT_TRUE(below->IsShown());
  deaf->Pop();
  Back();
  EXPECT_FALSE(below->IsShown());
}

class Pools : public PresentationTest {
 protected:
  static void BuildCoin(Node& root) {
    root.SetRotation(30);
    root.Add<BasePooling>();
  }

  PoolingManager& Prewarm(std::vector<PoolAssetItem> rows) {
    return *Build([&](Node& root) { root.Add<PoolingManager>().Serializers.poolAsset = rows; }).Get<PoolingManager>();
  }
};

TEST_F(Pools, PrewarmedObjectsAreUsedBeforeNewOnesAreMade) {
  auto& pools = Prewarm({{ePrefabPool::CoinHome, {BuildCoin, BuildCoin}, 2}});
  const Node& container = *pools.GetNode().Find("CoinHomeParent");
  ASSERT_EQ(container.ChildCount(), 4);
  for (const Node* child : container.Children()) EXPECT_FALSE(child->IsActive());

  const auto take = [&] { return pools.GetObject(ePrefabPool::CoinHome, nullptr, {3, 4}, {0, 0}, 0, 1); };
  const Ref<BasePooling> coin = take();
  EXPECT_EQ(coin->index, 1);
  EXPECT_THAT(coin->GetNode().Position(), IsAt(3, 4));
  // Despite the zeros in the call, the coin keeps a scale of 1 and the rotation of 30 that
  // BuildCoin gave it.
  EXPECT_THAT(coin->GetNode().Scale(), IsAt(1, 1));
  EXPECT_FLOAT_EQ(coin->GetNode().Rotation(), 30);
  take();
  EXPECT_EQ(container.ChildCount(), 4);
  // Index 1 asks for the second prefab, which has two copies. The third take therefore makes a
  // fifth child, although two copies of the first prefab lie unused.
  take();
  EXPECT_EQ(container.ChildCount(), 5);

  coin->Disable(0.5F);
  Wait(0.4);
  EXPECT_FALSE(coin->IsInPool());
  Wait(0.2);
  EXPECT_EQ(take(), coin);
}

TEST_F(Pools, ObjectUnderAHiddenParentIsOnlyHandedOutWhereItCanBeSeen) {
  auto& pools = Prewarm({{ePrefabPool::CoinHome, {BuildCoin}, 0}});
  Node& popup = Scenes::Active().AddChild("Popup");
  Node& other = Scenes::Active().AddChild("Other");
  const Ref<BasePooling> coin = pools.GetObject(ePrefabPool::CoinHome, &popup);
  // Hiding the popup hides the coin without disabling it. Such a coin counts as free, and the next
  // request has to move it to a parent where it shows.
  popup.SetActive(false);
  EXPECT_EQ(pools.GetObject(ePrefabPool::CoinHome, &other), coin);
  EXPECT_TRUE(coin->IsShown());

  other.SetActive(false);
  EXPECT_TRUE(pools.GetObject(ePrefabPool::CoinHome)->IsShown());
  pools.DisableAllObject();
  EXPECT_EQ(coin->GetNode().Parent()->Name(), "CoinHomeParent");
  EXPECT_TRUE(coin->IsInPool());
}

TEST_F(Pools, ObjectsShownOrDestroyedByOthersAreNotHandedOut) {
  auto& pools = Prewarm({{ePrefabPool::CoinHome, {BuildCoin}, 4}});
  // A copy of the list, so that the indexes keep meaning the same coins after one is destroyed.
  const std::vector<Node*> coins = pools.GetNode().Child(0).Children();
  coins[1]->SetActive(true);
  coins[2]->Destroy();
  Step();
  // The last coin stored is taken first: 3 goes out, then 2 is skipped as destroyed and 1 as
  // already shown, which leaves 0.
  EXPECT_EQ(&pools.GetObject(ePrefabPool::CoinHome)->GetNode(), coins[3]);
  EXPECT_EQ(&pools.GetObject(ePrefabPool::CoinHome)->GetNode(), coins[0]);
}

TEST_F(Pools, OtherKeysComeFromTheTableOrAreLogged) {
  // This key has no row, so the pool falls back to the template at Pool/StarFlyHome. None has
  // neither, which yields null and a log entry.
  Content().templates["Pool/StarFlyHome"] = [](Node& root) {
    root.Add<Animator>();
    root.Add<TovixUlts::AnimatorController>();
    root.Add<TovixUlts::AnimatorPooling>();
  };
  auto& pools = Prewarm({});
  EXPECT_TRUE(pools.GetObject(ePrefabPool::StarFlyHome).As<TovixUlts::AnimatorPooling>()->AnimatorController());
  EXPECT_FALSE(pools.GetObject(ePrefabPool::None));
  EXPECT_TRUE(Logged("Pool None has no template"));
}

using ToastItems = PresentationTest;

TEST_F(ToastItems, EachStaysASecondOfGameTimeAndIsThenReused) {
  Node& root = BuildCanvas([](Node& canvas) {
    auto& toasts = canvas.Add<ToastMgr>();
    toasts.posSpawnToast = canvas;
    toasts.toastDisplayItemPrefab = [](Node& toast) {
      auto& item = toast.Add<ToastDisplayItemController>();
      item.toastText = toast.Add<Label>();
      item.animator = toast.Add<Animator>();
      item.animator->AddState("Anim", {});
    };
  });
  ToastMgr::Instance()->Show({"One", "Unseen"});
  EventDispatcher::PostEvent(EventID::ShowToast, nullptr, {"Two"});
  // An event without arguments adds no toast, so two exist. The direct Show without arguments
  // further down does display one, reusing the first.
  EventDispatcher::PostEvent(EventID::ShowToast, nullptr);
  ASSERT_EQ(root.ChildCount(), 2);
  EXPECT_EQ(root.Child(0).Get<Label>()->Text(), "One");
  EXPECT_EQ(root.Child(1).Get<Label>()->Text(), "Two");

  // Two seconds at scale 0 do not count toward the toast's one second: after 0.9 s of game time it
  // is still up, after 1.1 s it is gone.
  Time::SetScale(0);
  Wait(2);
  Time::SetScale(1);
  Wait(0.9);
  EXPECT_TRUE(root.Child(1).IsActive());
  Wait(0.2);
  EXPECT_FALSE(root.Child(1).IsActive());

  ToastMgr::Instance()->Show({});
  EXPECT_EQ(root.ChildCount(), 2);
  EXPECT_EQ(root.Child(0).Get<Label>()->Text(), "");
}

using LoadingCurtain = PresentationTest;

TEST_F(LoadingCurtain, ReportsOnceToTheLatestCallerAndLiftsASecondLate) {
  Node& root = Build([](Node& node) {
    node.Add<LoadingTransitionFX>();
    node.AddChild("Picture").SetActive(false);
  });
  auto& curtain = *LoadingTransitionFX::Instance();
  int replaced = 0, up = 0, gone = 0;
  curtain.ActiveLoading(Count(replaced));
  // The second call replaces the first one's callback, so replaced stays 0. The picture shows at
  // once, while the report comes a moment later.
  curtain.ActiveLoading(Count(up));
  EXPECT_TRUE(root.Child(0).IsActive());
  EXPECT_EQ(up, 0);
  Wait(0.2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(up, 1);

  curtain.DisableLoading(Count(gone));
  Wait(0.9);
  EXPECT_TRUE(root.Child(0).IsActive());
  Wait(0.2);
  EXPECT_FALSE(root.Child(0).IsActive());
  EXPECT_EQ(gone, 1);

  // The new load starts within the second that the old one still waits. The curtain has to stay
  // up, but the caller of DisableLoading gets its callback all the same, making gone 2.
  curtain.DisableLoading(Count(gone));
  curtain.ActiveLoading();
  Wait(2);
  EXPECT_TRUE(root.Child(0).IsActive()) << "The end of one load uncovered the next";
  EXPECT_EQ(gone, 2);
}

}  // namespace
