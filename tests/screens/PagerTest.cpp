/*
 * Drives the home screen pager and its tab bar with simulated drags, clicks and direct calls.
 * BuildPager makes three pages with one content child each, and its callback adds buttons, icons
 * or tabs in the same build, before the pager gets its first frames. The pager shows and hides the
 * contents, so ShownPages reads the current page, or both pages during a turn, from them.
 */
#include "content/home/Paging.h"
#include "content/kit/Kit.h"
#include "support/PresentationTest.h"

using namespace SnapScroll;
using testing::ElementsAre;

namespace {

class PagerTest : public PresentationTest {
 protected:
  /// Three pages that fill the screen. `more` dresses the pager further.
  void BuildPager(
      int startingPage, const Template& more = [](Node&) {}) {
    BuildCanvas([&](Node& root) {
      pager = root.AddChild("Pager").Add<ScrollSnapRect2>();
      content::DressPager(*pager, startingPage);
      pages = pager->GetNode().Get<ScrollView>()->content;
      for (int i = 0; i < 3; ++i) pages->AddChild("Page").AddChild("Content");
      more(root);
    });
    Wait(0.2);
  }

  std::vector<int> ShownPages() const {
    std::vector<int> shown;
    for (int i = 0; i < pages->ChildCount(); ++i) {
      // The content child is looked at, not the page, which keeps its place in the strip.
      if (pages->Child(i).Child(0).IsActive()) shown.push_back(i);
    }
    return shown;
  }

  Ref<ScrollSnapRect2> pager;
  Ref<Node> pages;
};

TEST_F(PagerTest, OnlyAQuickSwipeOrHalfAPageTurnsIt) {
  struct Case {
    int from;
    float distance;
    int frames, to;
  };
  BuildPager(1);
  // Pages are 1080 wide. A move of 200 turns the page in 10 frames but not in 40, and 90 is too
  // short. A slow 700 is past the half at 540, and the last swipe finds no page before the first.
  for (const Case swipe : {Case{1, -200, 10, 2}, Case{1, 200, 10, 0}, Case{1, -200, 40, 1}, Case{1, -90, 5, 1},
                           Case{1, -700, 40, 2}, Case{0, 500, 5, 0}}) {
    pager->SetPage(swipe.from);
    Drag({540 - swipe.distance / 2, 1000}, {540 + swipe.distance / 2, 1000}, swipe.frames);
    Wait(0.25);
    SCOPED_TRACE(testing::Message() << swipe.distance << " in " << swipe.frames << " frames");
    EXPECT_THAT(ShownPages(), ElementsAre(swipe.to));
    // The middle page rests at 0, so page 0 belongs at 1080 and page 2 at -1080.
    EXPECT_THAT(pages->AnchoredPosition(), IsAt(1080 - 1080 * swipe.to, 0));
  }
}

TEST_F(PagerTest, UprightOneShowsThePageThatIsComing) {
  BuildPager(1, [this](Node&) {
    ScrollView& view = *pager->GetNode().Get<ScrollView>();
    // Exchanged inside the build, so the pager lays its pages out as a column from the start.
    std::swap(view.horizontal, view.vertical);
  });
  Press({540, 500});
  Slide({540, 800}, 5);
  // While the finger is down, the page being left and the one coming in are both shown. After the
  // release only the new one remains.
  EXPECT_THAT(ShownPages(), ElementsAre(1, 2));
  Release();
  Wait(0.25);
  EXPECT_THAT(ShownPages(), ElementsAre(2));
}

TEST_F(PagerTest, ArrowsAndIconsFollowThePage) {
  BuildPager(1, [this](Node& root) {
    pager->prevButton = AddRect(root, {200, 200}, {-400, 0}).Add<Button>();
    pager->nextButton = AddRect(root, {200, 200}, {400, 0}).Add<Button>();
    pager->selectedPage = kit::Art("Icons/star");
    pager->unselectedPage = kit::Art("Icons/star_empty");
    pager->pageSelectionIcons = root.AddChild("Icons");
    // The first icon lacks an image on purpose: it must be reported and skipped while the other
    // two keep working.
    pager->pageSelectionIcons->AddChild("Without an image");
    for (int i = 1; i < 3; ++i) pager->pageSelectionIcons->AddChild("Icon").Add<Image>();
  });
  EXPECT_TRUE(Logged("Page selection icon at position 0 is missing Image component"));

  pager->nextButton->onClick.Emit();
  Wait(0.25);
  EXPECT_FALSE(pager->nextButton->IsShown());
  EXPECT_EQ(pager->pageSelectionIcons->Child(1).Get<Image>()->sprite, pager->unselectedPage);
  EXPECT_EQ(pager->pageSelectionIcons->Child(2).Get<Image>()->sprite, pager->selectedPage);

  // Far below the range, so it is held at page 0.
  pager->LerpToPage(-7);
  Wait(0.25);
  EXPECT_THAT(ShownPages(), ElementsAre(0));
  EXPECT_TRUE(pager->nextButton->IsShown());
  EXPECT_FALSE(pager->prevButton->IsShown());
}

TEST_F(PagerTest, TabsShareTheBarWhicheverTheyStartOn) {
  // A third of the bar's 900 is 300, and 300 x 1.656015 = 496.8045 for the selected tab. The other
  // two share the rest, (900 - 496.8045) / 2 = 201.5977 each.
  constexpr float kWide = 496.8045F, kNarrow = 201.5977F;
  for (const int start : {0, 1}) {
    Ref<SnapGroupButton> bar;
    BuildPager(start, [&](Node& root) {
      bar = AddRect(root, {900, 200}).AddChild("Bar").Add<SnapGroupButton>();
      Node& tabs = content::DressTabBar(*bar, *pager);
      bar->_scaleOn = 1.656015F;
      for (int i = 0; i < 3; ++i) content::DressTab(tabs.AddChild("Tab").Add<HomeButton>(), *bar, "home");
    });
    // The first click repeats the tab that is already selected, which must leave the layout as it
    // is.
    for (const int selected : {start, 2, 1}) {
      bar->ButtonClick(selected);
      Wait(0.25);
      float left = 0;
      for (int i = 0; i < 3; ++i) {
        const Node& tab = bar->_listHomeBtn[i]->GetNode();
        EXPECT_NEAR(tab.OffsetMin().x, left, 0.01);
        EXPECT_NEAR(tab.Size().x, i == selected ? kWide : kNarrow, 0.01);
        // Each tab has to begin where the one before it ends, with no gap or overlap.
        left += tab.Size().x;
      }
      // The highlight is centred on the wide tab: for tab 2 that is 248.40 + 403.20 = 651.60.
      EXPECT_NEAR(bar->_bgSelected->GetNode().AnchoredPosition().x, kWide / 2 + kNarrow * selected, 0.01);
    }
  }
}

}  // namespace
