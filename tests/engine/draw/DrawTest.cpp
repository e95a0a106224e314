/*
 * Builds small node trees on a test screen and checks what the renderer makes of them: the list of
 * quads and batches, the finished pixels, the textures held and the nodes that a pointer hits.
 * Pictures are written as SVG into a temporary asset folder and loaded by resource path like real
 * ones. Positions in the helpers count from the middle of the screen with y up, so that drawing
 * and hit testing can be compared at the same point.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/draw/Collider.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Packed in the same way as the result of ColorAt, so the two compare directly.
constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr std::string_view kDisc =
    R"(<svg width="40" height="40"><circle cx="20" cy="20" r="12" fill="#FFFFFF"/></svg>)";
/// Red on the left, green on the right.
constexpr std::string_view kHalves = R"(<svg viewBox="0 0 20 20"><rect width="20" height="20" fill="#FF0000"/>
  <rect x="10" width="10" height="20" fill="#00FF00"/></svg>)";

/// A screen of 200 by 400 pixels.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    Device().screen.size = {200, 400};
    // No resource path leads out of the assets, so the test's pictures join ours in a folder of their own.
    for (const auto& entry : std::filesystem::directory_iterator(Device().files.AssetFolder())) {
      // The links are made before MoveAssets, while AssetFolder still names the real assets.
      std::filesystem::create_symlink(entry.path(), std::filesystem::path(_assets.Path()) / entry.path().filename());
    }
    Device().files.MoveAssets(_assets.Path());
  }

  /// Stores a picture, and returns the resource path that leads to it.
  std::string Store(const std::string& name, std::string_view svg) {
    _assets.Write("Test/" + name + ".svg", svg);
    return "Test/" + name;
  }

  Canvas& MakeCanvas(std::string name = "Canvas") {
    return *Build([](Node& root) { root.Add<Canvas>(); }, std::move(name)).Get<Canvas>();
  }

  // Without a sprite the image is a plain rectangle in its colour. It is made a raycast target so
  // that Hits can find it.
  static Image& AddImage(Node& parent, std::string name, Vec2 size, Sprite sprite = {}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    auto& image = node.Add<Image>();
    image.sprite = sprite;
    image.raycastTarget = true;
    return image;
  }

  /// Points count from the middle of the screen, y up.
  std::vector<std::string> Hits(Vec2 point) {
    std::vector<Ref<Node>> hits;
    // Raycast counts from a corner of the 200 by 400 screen, so the middle, (0, 0) here, becomes
    // (100, 200). The names come back with the topmost first.
    Renderer::Raycast(point + Vec2(100, 200), hits);
    std::vector<std::string> names;
    for (const Ref<Node>& hit : hits) names.push_back(hit->Name());
    return names;
  }

  // Names a pixel by its lower left corner, counted from the middle. On this screen (0, 0) is
  // column 100 of row 199, since rows run downwards. A shape 40 wide around the middle thus covers
  // x from -20 to 19, and 20 is the first pixel outside. Alpha is left out.
  static unsigned ColorAt(const platform::Bitmap& picture, int x, int y) {
    const std::uint8_t* pixel =
        &picture.pixels.at(4 * ((picture.height / 2 - 1 - y) * picture.width + picture.width / 2 + x));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  // The result refers to the screen's last frame, so read it before drawing again.
  const platform::DrawList& Frame() {
    Draw();
    return Device().screen.LastFrame();
  }

  /// The texels across the first quad of the frame.
  int TexelsShown() {
    const platform::DrawList& frame = Frame();
    const int width = Device().screen.Textures().at(frame.batches.at(0).texture).width;
    // Texture coordinates run from 0 to 1, so their span times the texture's width gives texels:
    // 0.25 of a texture 160 wide is 40. This relies on the first two vertices being the left and
    // right ends of one edge.
    return static_cast<int>(std::lround((frame.vertices[1].uv.x - frame.vertices[0].uv.x) * static_cast<float>(width)));
  }

  // Sums what the screen holds at this moment, so a texture that is never released shows up as
  // growth.
  std::size_t TextureBytes() {
    std::size_t bytes = 0;
    for (const auto& [id, texture] : Device().screen.Textures()) bytes += texture.pixels.size();
    return bytes;
  }

 private:
  TemporaryFolder _assets;
};

TEST_F(Drawing, ACanvasCoversTheViewOfACameraThatIsBuiltAfterIt) {
  Node& root = Build([](Node& scene) {
    Node& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    Node& camera = scene.AddChild("Camera");
    // The camera sees 8 units up and down from y = 1, so its top is at 9. The screen is half as
    // wide as high, which makes 4 units to each side of x = 3 and puts the left edge at -1. The
    // canvas exists before the camera and must still end up with this view.
    camera.SetLocalPosition({3, 1});
    camera.Add<Camera>().orthographicSize = 8;
  });

  const Node& canvas = root.Child(0);
  EXPECT_NEAR(canvas.Size().x, 1080, 0.01);
  EXPECT_NEAR(canvas.Size().y, 2160, 0.01);
  EXPECT_NEAR(canvas.WorldRect().x, -1, 0.001);
  EXPECT_NEAR(canvas.WorldRect().Max().y, 9, 0.001);
}

TEST_F(Drawing, CanvasesSortByModeLayerOrderAndTreeForTheEyeAndThePointerAlike) {
  Canvas& overlay = MakeCanvas();
  overlay.renderMode = RenderMode::ScreenSpaceOverlay;
  // The lowest order of all, yet it has to come out on top, because the render mode counts before
  // the order.
  overlay.sorting.order = -5;
  AddImage(overlay.GetNode(), "overlay", {10, 10}).color = Color::Hex(kRed);
  Canvas& first = MakeCanvas();
  Image& raised = AddImage(first.GetNode(), "raised", {20, 20});
  raised.color = Color::Hex(kGreen);
  // A nested canvas sorts by its own order, which lifts this image above the second canvas while
  // its parent stays below.
  raised.GetNode().Add<Canvas>().sorting.order = 1;
  AddImage(first.GetNode(), "first", {50, 50});
  Canvas& second = MakeCanvas();
  AddImage(second.GetNode(), "second", {50, 50}).color = Color::Hex(kBlue);
  Canvas& backdrop = MakeCanvas();
  // Order 99 does not help here, since the sorting layer is compared first and this one lies below
  // the others.
  backdrop.sorting = {"Default", 99};
  AddImage(backdrop.GetNode(), "backdrop", {50, 50});

  EXPECT_THAT(Hits({0, 0}), ElementsAre("overlay", "raised", "second", "first", "backdrop"));
  const platform::Bitmap picture = Picture();
  // The squares reach 5, 10 and 25 pixels from the middle, so x = 0, 8 and 20 each show a
  // different one on top.
  EXPECT_THAT((std::array{ColorAt(picture, 0, 0), ColorAt(picture, 8, 0), ColorAt(picture, 20, 0)}),
              ElementsAre(kRed, kGreen, kBlue));
  EXPECT_TRUE(overlay.DrawsAbove(second));
  EXPECT_TRUE(second.DrawsAbove(first));
  EXPECT_FALSE(first.DrawsAbove(first));
  EXPECT_FALSE(backdrop.DrawsAbove(first));
}

TEST_F(Drawing, ASortingGroupDrawsAsOneAndParentsAreListedFirst) {
  const auto addSprite = [](Node& parent, std::string name, int order) -> Node& {
    return parent.Instantiate([order](Node& node) { node.Add<SpriteRenderer>().sorting.order = order; }, name);
  };
  Node& world = Build([](Node&) {}, "world");
  // The shadow has the lowest order and comes first, but its parent must be listed before it. So
  // the table moves ahead of the rug in spite of its order of 5.
  addSprite(addSprite(world, "table", 5), "shadow", -1);
  Node& group = world.AddChild("group");
  // The group takes part with its order of 2, between rug and lamp. The 99 and -99 inside it only
  // sort cat and hat against each other.
  group.Add<SortingGroup>().sorting.order = 2;
  addSprite(group, "hat", 99);
  addSprite(group, "cat", -99);
  addSprite(world, "rug", 1);
  addSprite(world, "lamp", 3).AddChild("glow");
  addSprite(world, "hidden", 0).SetActive(false);

  std::vector<std::string> names;
  for (const Node* node : Renderer::NodesInOrder()) names.push_back(node->Name());
  EXPECT_THAT(names, ElementsAre("world", "table", "shadow", "rug", "group", "cat", "hat", "lamp", "glow"));
}

TEST_F(Drawing, MasksAndGroupsGovernWhatIsUnderThem) {
  Node& window = MakeCanvas().GetNode().AddChild("window");
  window.SetSize({40, 40});
  window.Add<Mask>();
  auto& group = window.Add<CanvasGroup>();
  AddImage(window, "image", {100, 100}).color = Color::Hex(kRed);

  // The mask reaches 20 pixels from the middle and the image 50, so a hit at 19 and none at 21
  // show that the mask cuts the pointer as well as the pixels.
  EXPECT_THAT(Hits({19, 0}), ElementsAre("image"));
  EXPECT_THAT(Hits({21, 0}), IsEmpty());
  EXPECT_EQ(ColorAt(Picture(), 19, 0), kRed);
  EXPECT_EQ(ColorAt(Picture(), 20, 0), kWhite);

  // An invisible group draws no vertices but still catches the pointer, until blocksRaycasts is
  // turned off.
  group.alpha = 0;
  EXPECT_THAT(Frame().vertices, IsEmpty());
  EXPECT_THAT(Hits({0, 0}), ElementsAre("image"));
  group.blocksRaycasts = false;
  EXPECT_THAT(Hits({0, 0}), IsEmpty());
}

TEST_F(Drawing, ASlicedImageKeepsItsBorderWithoutSmearingIt) {
  // The border reads left 2, top 4, right 6, bottom 8, and the blue rectangle fills exactly what
  // it leaves free. Four different widths make any mixed-up side visible.
  const Sprite frame = Sprite::Load(Store("frame", R"(<svg width="20" height="20" data-border="2 4 6 8">
    <rect width="20" height="20" fill="#FF0000"/><rect x="2" y="4" width="12" height="8" fill="#0000FF"/></svg>)"));
  AddImage(MakeCanvas().GetNode(), "panel", {100, 200}, frame).mode = Image::Mode::Sliced;

  const platform::Bitmap picture = Picture();
  // Goes one pixel past each edge to check that nothing spills over. The borders keep their size
  // on the 100 by 200 panel, so blue runs from -48 to 44 across and from -92 to 96 upwards.
  for (int y = -101; y <= 100; ++y) {
    for (int x = -51; x <= 50; ++x) {
      const bool inner = x >= -48 && x < 44 && y >= -92 && y < 96;
      const bool outer = x >= -50 && x < 50 && y >= -100 && y < 100;
      ASSERT_EQ(ColorAt(picture, x, y), inner ? kBlue : outer ? kRed : kWhite) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ATiledImageScrollsAndAPaletteSwapsColoursAtOnce) {
  // Both swaps apply to the original colours: red turns green and must not go on to blue through
  // the second pair.
  const Sprite swapped = Sprite::Load(Store("halves", kHalves), {{"#FF0000", "#00FF00"}, {"#00FF00", "#0000FF"}});
  Image& image = AddImage(MakeCanvas().GetNode(), "pattern", {100, 50}, swapped);
  image.mode = Image::Mode::Tiled;
  image.textureOffset = {-0.75F, 0.3F};

  const platform::Bitmap picture = Picture();
  // A tile is 20 pixels wide, so an offset of -0.75 is -15 pixels, the same as 5 in a repeating
  // pattern. The vertical offset changes nothing, as the picture is the same at each height.
  for (int x = 0; x < 100; ++x) ASSERT_EQ(ColorAt(picture, x - 50, 0), (x + 5) % 20 < 10 ? kGreen : kBlue) << x;
}

TEST_F(Drawing, ATurnedSpriteHasNoDarkFringe) {
  Node& canvas = MakeCanvas().GetNode();
  AddImage(canvas, "disc", {40, 40}, Sprite::Load(Store("disc", kDisc))).GetNode().SetRotation(30);

  // A white disc on a white screen must leave no darker byte, not even where its smoothed edge is
  // blended. The vertex count proves that the disc was drawn at all, as an empty frame would pass
  // too.
  EXPECT_GE(std::ranges::min(Picture().pixels), 254);
  EXPECT_EQ(Frame().vertices.size(), 4U);
}

TEST_F(Drawing, ABadPictureIsLoggedOnceAndDrawsNothing) {
  Node& canvas = MakeCanvas().GetNode();
  // One file is missing, one is no SVG, and one has side borders of 5 + 5 in a picture 8 wide.
  const std::string paths[] = {"Art/Missing", Store("prose", "not a picture"),
                               Store("border", R"(<svg width="8" height="8" data-border="5 0 5 0"/>)")};
  for (const std::string& path : paths) {
    AddImage(canvas, "plain", {50, 50}, Sprite::Load(path));
    // Loading the same picture with a palette is a second request, but must not log the error
    // again.
    AddImage(canvas, "recoloured", {50, 50}, Sprite::Load(path, {{"#FFFFFF", "#000000"}}));
    EXPECT_THAT(Frame().vertices, IsEmpty());
    EXPECT_EQ(TimesLogged("error: " + path + ".svg"), 1) << path;
  }
}

TEST_F(Drawing, SpritesTextAndFlatColourShareABatchAndWhatIsCoveredIsSkipped) {
  Node& canvas = MakeCanvas().GetNode();
  AddImage(canvas, "covered", {40, 40});
  AddImage(canvas, "curtain", {200, 400});
  AddImage(canvas, "disc", {40, 40}, Sprite::Load(Store("disc", kDisc)));
  AddImage(canvas, "line", {40, 2});
  AddImage(canvas, "away", {40, 40}).GetNode().SetAnchoredPosition({500, 0});
  canvas.AddChild("text").Add<Label>().SetText("Hi");

  const platform::DrawList& frame = Frame();
  // The opaque batch holds the curtain, which fills the screen and hides the image before it. The
  // other has four vertices each for the disc, the line and the two letters, 16 in all. The image
  // at x = 500 is off the screen and adds none.
  ASSERT_EQ(frame.batches.size(), 2U);
  EXPECT_TRUE(frame.batches[0].opaque);
  EXPECT_EQ(frame.batches[0].vertexCount, 4);
  EXPECT_EQ(frame.batches[1].vertexCount, 16);
}

TEST_F(Drawing, ArtFollowsAScaleOrDensityAtRestButNotAnAnimation) {
  // Makes the frames inside Step draw too, so that the renderer sees each scale on the way.
  drawEveryFrame = true;
  Node& node = AddImage(MakeCanvas().GetNode(), "image", {40, 40}, Sprite::Load(Store("halves", kHalves))).GetNode();
  for (int step = 1; step <= 12; ++step) {
    node.SetScale(0.1F * static_cast<float>(step));
    Step();
    EXPECT_EQ(TexelsShown(), 40);
  }
  node.SetScale(0.5F);
  // After some frames without change the art is made anew for its size on screen: 40 * 0.5 = 20
  // texels, and 60 at a density of 3.
  Step(15);
  EXPECT_EQ(TexelsShown(), 20);
  Device().screen.density = 3;
  Step(15);
  EXPECT_EQ(TexelsShown(), 60);
}

TEST_F(Drawing, TexturesDoNotGrowFromSceneToScene) {
  const std::string path = Store("halves", kHalves);
  Node& canvas = MakeCanvas().GetNode();
  AddImage(canvas, "lasting", {20, 20}, Sprite::Load(path)).GetNode().SetAnchoredPosition({0, 180});
  Image& small = AddImage(canvas, "small", {200, 200});
  Image& large = AddImage(canvas, "large", {350, 350});
  // Hidden, so it never shows in a frame, but Prepare has to count its art as well.
  large.GetNode().SetActive(false);

  std::size_t early = 0;
  for (int scene = 0; scene < 30; ++scene) {
    // A new colour for each scene asks for art that was not there before, so without reuse the
    // textures would grow 30 times.
    small.sprite = large.sprite = Sprite::Load(path, {{"#FF0000", fmt::format("#{:06X}", scene)}});
    Renderer::Forget();
    Renderer::Prepare(canvas);
    // Measured after a few scenes, when the space that is used again and again has been set up.
    if (scene == 2) early = TextureBytes();
  }
  EXPECT_EQ(TextureBytes(), early);
  const platform::Bitmap picture = Picture();
  EXPECT_EQ(TextureBytes(), early) << "everything was prepared";
  // The last scene is 29, so its colour is #00001D, which is 29 as a number. The lasting image has
  // no palette and must keep its red through each Forget.
  EXPECT_EQ(ColorAt(picture, -50, 0), 29U);
  EXPECT_EQ(ColorAt(picture, -5, 180), kRed);
}

TEST_F(Drawing, TheNearestShownColliderIsPicked) {
  Node& left = Build([](Node& node) { node.Add<Collider>(); });
  Node& right = Build([](Node& node) { node.Add<Collider>(); });
  right.SetPosition({0.8F, 0});

  // Both colliders cover these two points. The middle between their centres is x = 0.4, so 0.35
  // goes to the left one and 0.45 to the right.
  EXPECT_EQ(Collider::At({0.35F, 0}), left.Get<Collider>());
  EXPECT_EQ(Collider::At({0.45F, 0}), right.Get<Collider>());
  right.SetActive(false);
  // The left collider does not reach this point until it is scaled up below.
  EXPECT_FALSE(Collider::At({0.8F, 0}));
  left.SetScale(2);
  EXPECT_EQ(Collider::At({0.8F, 0}), left.Get<Collider>());
}

}  // namespace
