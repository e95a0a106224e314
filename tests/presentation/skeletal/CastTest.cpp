/*
 * Checks the skeleton assets and the album data against what the game asks of them. Names are
 * looked up in the loaded skeleton data, while looks are compared by drawing one cat on a small
 * screen and comparing whole pictures byte by byte. The fixture's cat is shared by the steps of a
 * test and keeps the skins and colour it was last given.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/motion/SkeletonData.h"
#include "engine/scene/Resources.h"
#include "presentation/skeletal/SpineUtils.h"
#include "support/EngineTest.h"

namespace {

using TovixUlts::SpineUtils;
using Pixels = std::vector<std::uint8_t>;

/// The skeletons under assets/, with one cat that fills a small screen.
class CastTest : public EngineTest {
 protected:
  // The cat is a member with an initializer, so it already exists when this body runs. The step
  // lets the smaller screen take effect before the first picture.
  CastTest() {
    Device().screen.size = {96, 96};
    Step();
  }

  Pixels Wearing(std::vector<std::string> skins) {
    cat.SetSkin(std::move(skins));
    return Picture().pixels;
  }

  SpineUtils& cat = *Build([](Node& root) {
                       root.SetScale(8);
                       root.Add<WorldSkeleton>().data = Skeleton::LoadData("Skeletons/Cat");
                       root.Add<SpineUtils>();
                     }).Get<SpineUtils>();
};

TEST_F(CastTest, HasEveryAnimationAndSkinThatTheGameNames) {
  const struct {
    std::string_view path;
    std::vector<std::string_view> animations, skins;
  } kCast[] = {{"Skeletons/Cat",
                {"idle", "idle1", "idle2", "drag", "miss_seat1", "tap_0", "tap_1", "happy_seat", "ui_win", "ui_win2",
                 "sad", "sleep"}},
               {"Skeletons/WellDone", {"popup", "idle"}},
               {"Skeletons/GiftBox", {"GiftBox_fall", "GiftBox_idle", "GiftBox_open"}},
               {"Skeletons/Chest",
                {"fall_anim", "idle1_anim", "idle2_anim", "idle3_anim", "open2_anim", "open_idle_anim"},
                {"0", "1", "2", "3"}},
               {"Skeletons/Heart", {"Break", "Break_Idle"}}};
  // Skeletons listed without skins have an empty list here, so only their animations are checked.
  for (const auto& [path, animations, skins] : kCast) {
    const SkeletonData& data = *Skeleton::LoadData(path);
    for (const std::string_view name : skins) EXPECT_TRUE(data.FindSkin(name)) << name;
    for (const std::string_view name : animations) {
      const SkeletonAnimation* animation = data.FindAnimation(name);
      // Stops the test, since the animation is dereferenced next.
      ASSERT_TRUE(animation) << name;
      // The screens wait for this event to hand out what is in the box.
      EXPECT_EQ(std::ranges::count(animation->events, "ShowParticle", &SkeletonEvent::name),
                name == "GiftBox_open" || name == "open2_anim" ? 1 : 0);
    }
  }
}

TEST_F(CastTest, NoTwoCatsOrOutfitsLookAlike) {
  // One set holds the pictures of all 8 x 6 = 48 plain cats and then the 12 dressed ones. An
  // insertion fails when any earlier picture is identical, so an extra that draws nothing would
  // collide with the plain cat5_2.
  std::set<Pixels> seen;
  for (int breed = 0; breed < 8; ++breed) {
    for (int coat = 0; coat < 6; ++coat) {
      const std::string skin = fmt::format("cat{}_{}", breed, coat);
      EXPECT_TRUE(seen.insert(Wearing({skin})).second) << skin;
    }
  }
  for (const char* extra : {"scarf", "bowtie", "partyhat", "glasses", "crown", "bell", "flower", "beret", "bandana",
                            "headphones", "tophat", "ribbon"}) {
    const Pixels dressed = Wearing({"cat5_2", extra});
    EXPECT_TRUE(seen.insert(dressed).second) << extra;
    // The order in which the skins are named must not change the picture.
    EXPECT_TRUE(dressed == Wearing({extra, "cat5_2"})) << extra;
  }
  EXPECT_FALSE(Logged("error: "));
}

TEST_F(CastTest, AGhostIsOneSeeThroughPictureNotAHeapOfParts) {
  const Pixels solid = Wearing({"cat6_1", "scarf"});
  EXPECT_EQ(Device().screen.LastFrame().batches.size(), 1U);
  cat.WorldSkeleton()->color.a = 0;
  const Pixels empty = Picture().pixels;
  cat.WorldSkeleton()->color.a = 0.5F;
  const Pixels ghost = Picture().pixels;
  // If both pictures were equal, the loop below would prove nothing.
  ASSERT_TRUE(solid != empty);
  // At half opacity each byte must be the mean of cat and background: 200 over 100 gives 150.
  // Parts blended one by one would show more where they overlap, 175 for two of the same colour.
  // The tolerance of 1 allows for rounding.
  for (std::size_t i = 0; i < ghost.size(); ++i) ASSERT_NEAR(ghost[i], (solid[i] + empty[i]) / 2.0, 1) << i;
}

TEST_F(CastTest, TheAlbumHasThirtyDistinctCatsThatCanBeShown) {
  const JsonView album = Resources::ReadJson("SO/LevelThemeInfoCollection");
  const auto silhouettes = album["_catHintSprites"].As<std::vector<std::string>>();
  std::set<int> ids;
  std::set<std::string> names, coats;
  for (const JsonView& info : album["CatCollectionInfos"].Items()) {
    const int breed = info["skinID"].As<int>();
    const std::string coat = fmt::format("cat{}_{}", breed, info["skinColor"].As<int>());
    const auto extra = info["skinMix"].As<std::string>();
    // An entry without an extra names its coat twice, so the list has two known names either way.
    cat.SetSkin({coat, extra.empty() ? coat : extra});
    EXPECT_GT(Sprite::Load(silhouettes.at(breed)).Size().x, 0);
    EXPECT_LE(info["collectionDes"].As<std::string>().size(), 110U);
    ids.insert(info["catID"].As<int>());
    names.insert(info["catName"].As<std::string>());
    coats.insert(coat);
  }
  // Sets drop duplicates, so a repeated number, name or coat would lower its count.
  for (const std::size_t count : {ids.size(), names.size(), coats.size()}) EXPECT_EQ(count, 30U);
  EXPECT_EQ(album["_listProgressClaim"].Items().size(), album["_listCurrencyInfo"].Items().size());
  EXPECT_FALSE(Logged("error: "));
}

}  // namespace
