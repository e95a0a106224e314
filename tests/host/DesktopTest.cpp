/*
 * Runs the desktop host on a virtual display and checks its picture, its input events and its
 * pausing, and then the thread pool by itself. The picture is compared with a headless drawing of
 * the same test card. Input comes either as clicks on the display or as SDL events pushed into the
 * queue, and is read back through the host's controls. Window changes take effect over several
 * frames, so the tests retry through Eventually while frames go by.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>

#include "host/desktop/DesktopHost.h"
#include "host/headless/HeadlessScreen.h"
#include "support/EngineTest.h"
#include "support/SoundTape.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace platform;
using Kind = InputEvent::Kind;

// The pixel numbers below follow from this size. A window of 600 by 800 fits it at min(3, 2) = 2
// times, so the picture takes 400 by 800 and leaves margins of 100 left and right.
constexpr Vec2 kSize{200, 400};

void AddQuad(DrawList& frame, const Affine& place, TextureId texture, std::uint8_t alpha, const Rect& clip) {
  // Has to come before the vertices and indices are added, as their present counts are where this
  // batch begins.
  frame.batches.push_back(
      {texture, false, static_cast<int>(frame.vertices.size()), 4, static_cast<int>(frame.indices.size()), 6, clip});
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // The corner of the unit square serves twice: placed by the transform as the position, and as
    // it stands as the texture coordinate.
    frame.vertices.push_back({place.Point(corner), {255, 220, 160, alpha}, corner});
  }
  // Counted from the batch's own first vertex, so they are the same for each quad.
  frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
}

/// Turned, stretched, mirrored, clipped, see-through and faded as one, with corners between pixels.
void DrawTestCard(Screen& screen) {
  Bitmap checks{8, 8};
  for (int i = 0; i < 64; ++i) {
    // Four bytes per pixel, all within 0 to 255 for i up to 63. The second makes a chequerboard,
    // and the fourth is 90 at each third pixel.
    for (const int channel : {i * 4, (i + i / 8) % 2 * 255, 255 - i * 3, i % 3 ? 255 : 90}) {
      checks.pixels.push_back(channel);
    }
  }
  const TextureId texture = screen.CreateTexture(8, 8);
  screen.UpdateTexture(texture, 0, 0, checks);

  DrawList frame{Color::Hex(0x204060)};
  const Rect whole = screen.SafeArea();
  AddQuad(frame, Affine::From({60.3F, 10.6F}, 25, {130, 110}), texture, 255, whole);
  // The negative width mirrors the picture: it runs from 190.2 left to 20.2, and the clip keeps
  // only 40 to 140 of that.
  AddQuad(frame, Affine::From({190.2F, 180.7F}, 0, {-170, 90}), texture, 160, {40, 190, 100, 60});
  AddQuad(frame, Affine::From({-30, 300}, -10, {300, 70}), 0, 128, whole);
  // The second sheet lies over the first, and leaves bare some of what that one painted.
  for (const float left : {20.0F, 60.0F}) {
    const int first = static_cast<int>(frame.batches.size());
    AddQuad(frame, Affine::From({left, 100}, 0, {70, 60}), 0, 255, whole);
    AddQuad(frame, Affine::From({left + 30, 130}, 0, {70, 70}), texture, 200, {0, 0, 150, 190});
    // Covers the two batches just added, with first + 2 as the exclusive end. The sheets fade by
    // 0.2 and 0.6 and overlap between 60 and 120.
    frame.sheets.push_back({first, first + 2, left / 100, {left, 100, 100, 100}});
  }
  AddQuad(frame, Affine::From({0, 140}, 0, {200, 10}), texture, 255, whole);
  screen.Draw(frame);
}

/// The share of one picture's bytes that plainly differ from those at the same place in another, moved to the left.
double Difference(const Bitmap& expected, const Bitmap& actual, int left) {
  // Pictures that cannot be compared count as wholly different, so a retry goes on until the
  // window has its new size.
  if (actual.height != expected.height || actual.width < left + expected.width) return 1;
  double different = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < 4 * expected.width; ++x) {
      const int wanted = expected.pixels[4 * y * expected.width + x];
      // Differences of up to 4 in a byte are forgiven as rounding. With a left of 100, each byte
      // is compared with the one 400 further along the row.
      different += std::abs(wanted - actual.pixels[4 * (y * actual.width + left) + x]) > 4;
    }
  }
  return different / static_cast<double>(expected.pixels.size());
}

/// The display's drivers leak, so this is not for the sanitizers.
class LongDesktop : public testing::Test {
 protected:
  LongDesktop() {
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Built only now, through the optional, because the display's name must be in the environment
    // before the host opens its window.
    desktop.emplace(host::DesktopHost::Settings{data.Path(), kSize});
    DrawTestCard(desktop->Platform().screen);
  }

  /// Twice as high, and wider than the screen's shape.
  void Enlarge() {
    display.Resize(600, 800);
    // The new size reaches the host through its frames, so they must keep running while the test
    // waits for the density.
    ASSERT_TRUE(Eventually([this] { return desktop->NextFrame() && desktop->Platform().screen.Density() == 2; }));
  }

  // Takes one event per frame and throws away other kinds, so whatever arrived before the awaited
  // one is lost to the test.
  InputEvent Await(Kind kind) {
    std::optional<InputEvent> event;
    EXPECT_TRUE(Eventually([&] {
      desktop->NextFrame();
      event = desktop->Platform().controls.Poll();
      return event && event->kind == kind;
    }));
    return event.value();
  }

  TemporaryFolder data;
  VirtualDisplay display;
  SoundTape tape;
  // Declared last and so destroyed first, while the display and the data folder it uses still
  // exist.
  std::optional<host::DesktopHost> desktop;
};

TEST_F(LongDesktop, TheWindowShowsWhatAHeadlessShotDoesBetweenPlainMargins) {
  host::HeadlessScreen headless;
  headless.size = kSize;
  headless.density = 2;
  DrawTestCard(headless);
  const Bitmap shot = headless.Picture();

  Enlarge();
  Bitmap window;
  ASSERT_TRUE(Eventually([&] {
    DrawTestCard(desktop->Platform().screen);
    window = display.Picture();
    // At 400 by 800 pixels of four bytes, fewer than 640 of the 1,280,000 bytes may differ.
    return Difference(shot, window, 100) < 0.0005;
  })) << Difference(shot, window, 100);

  const auto red = [&window](int x, int y) { return window.pixels[4 * (y * window.width + x)]; };
  // Pixel 90 lies at (90 - 100) / 2 = -5, just left of the screen, and must have the same red as
  // the window's corner.
  EXPECT_EQ(red(90, 680), red(0, 0)) << "A shape that overhangs the screen reaches into the margin";
}

TEST_F(LongDesktop, ClicksLandOnTheScaledScreenAndNotInItsMargins) {
  Enlarge();
  // Falls in the left margin and must yield no press. If it did, Await would return it in place of
  // the next click.
  display.Click(50, 400);
  display.Click(140, 200);
  const Vec2 point = Await(Kind::Press).position;
  // (140 - 100) / 2 = 20 across. Heights count from the bottom, so 400 - 200 / 2 = 300.
  EXPECT_NEAR(point.x, 20, 0.5);
  EXPECT_NEAR(point.y, 300, 0.5);
}

TEST_F(LongDesktop, KeysAndTheWheelBecomeAPhonesEvents) {
  Enlarge();
  const auto key = [](SDL_Keycode code, Uint8 repeat) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
  };
  for (SDL_Event event :
       {key(SDLK_ESCAPE, 0), key(SDLK_ESCAPE, 1), key(SDLK_a, 0), key(SDLK_BACKSPACE, 1),
        SDL_Event{.text = {.type = SDL_TEXTINPUT, .text = "é"}},
        SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5F, .mouseX = 140, .mouseY = 200}}}) {
    SDL_PushEvent(&event);
  }
  desktop->NextFrame();
  std::vector<InputEvent> events;
  while (const std::optional<InputEvent> event = desktop->Platform().controls.Poll()) {
    // Focus events may come from the window itself and are no part of what was pushed.
    if (event->kind != Kind::Focus) events.push_back(*event);
  }

  const auto is = [](Kind kind) { return testing::Field(&InputEvent::kind, kind); };
  // Six events go in and four come out: the repeated Escape and the plain key A leave none, as
  // letters arrive through the text event.
  ASSERT_THAT(events, testing::ElementsAre(is(Kind::Back), is(Kind::Backspace), is(Kind::Text), is(Kind::Wheel)))
      << "A key that is held goes on deleting, but goes back only once";
  EXPECT_EQ(events[2].text, "é");
  EXPECT_EQ(events[3].wheel, Vec2(0, -1.5F));
  EXPECT_NEAR(events[3].position.x, 20, 0.5);
  EXPECT_NEAR(events[3].position.y, 300, 0.5);
}

TEST_F(LongDesktop, MinimisingPausesTheGameUntilTheWindowIsBack) {
  for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    if (desktop->IsVisible()) desktop->NextFrame();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
    // Both changes arrive as a Pause event, whose `on` tells the beginning from the end.
    EXPECT_EQ(Await(Kind::Pause).on, change == SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(desktop->IsVisible(), change == SDL_WINDOWEVENT_RESTORED);
  }
}

using PoolThreads = EngineTest;

TEST_F(PoolThreads, CancellingWaitsForBegunJobsAndDropsTheRest) {
  host::ThreadPool pool;
  std::atomic<bool> begun = false, mayEnd = false;
  std::atomic<int> dropped = 0;
  bool ended = false;
  // Its delay outlasts the test, so Cancel has to discard it. The counter goes up only if the job
  // runs after all, which is why 0 is the pass.
  pool.Run([&] { ++dropped; }, 3'600'000);
  pool.Run([] { throw std::runtime_error("A job failed"); }, 0);
  ExpectFault("A job failed");
  pool.Run(
      [&] {
        begun = true;
        ended = Eventually([&] { return mayEnd.load(); });
      },
      1);
  // The waiting job must have begun before Cancel is called, or it would be dropped like the
  // delayed one. The failed job must not have cost the pool its ability to run others.
  ASSERT_TRUE(Eventually([&] { return begun && Logged("A job failed"); }));

  // Only another thread can let the first job end.
  pool.Run([&] { mayEnd = true; }, 0);
  ASSERT_TRUE(Eventually([&] { return mayEnd.load(); }));
  pool.Cancel();
  // `ended` needs no atomic, since it is read only after Cancel has waited for the job that writes
  // it.
  EXPECT_TRUE(ended);
  EXPECT_EQ(dropped, 0);
}

}  // namespace
