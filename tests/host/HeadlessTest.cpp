/*
 * Exercises the headless device piece by piece: drawing, files, the device id, opened addresses,
 * line files, workers and the network. Both fixture names are aliases of EngineTest, so the tests
 * share one set-up and differ only in the name they are filtered by. Most of them call the device
 * directly and look at what it returns or leaves on disk. The worker test moves time on with Wait,
 * while the network test talks over real loopback sockets to a thread of its own.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>
#include <thread>

#include "engine/scene/Resources.h"
#include "host/common/Descriptor.h"
#include "host/common/LineFile.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using Fault = host::FaultyFiles::Fault;

using Headless = EngineTest;
using HeadlessThreads = EngineTest;

// Pixels lie row by row, four bytes each with alpha last. In a bitmap 49 wide, (48, 22) reads byte
// 4 * (22 * 49 + 48) + 3 = 4507, the last of 4508.
int AlphaAt(const Bitmap& bitmap, int x, int y) { return bitmap.pixels.at(4 * (y * bitmap.width + x) + 3); }

TEST_F(Headless, ArtFillsExactlyTheSizeAskedFor) {
  // The drawing is about 3:1 and the target about 2:1, so a fit that kept the proportions would
  // leave a corner clear. It must be stretched both with and without a viewBox.
  for (const std::string size : {R"(width="100" height="33")", R"(width="100" height="33" viewBox="0 0 100 33")"}) {
    const std::string svg = "<svg stroke-width='2' " + size + R"(><rect width="100" height="33" fill="#F00"/></svg>)";
    const Bitmap bitmap = Device().rasterizer.RasterizeSvg(svg, 49, 23);
    ASSERT_EQ(bitmap.pixels.size(), 4U * 49 * 23);
    EXPECT_GE(AlphaAt(bitmap, 0, 0), 250);
    EXPECT_GE(AlphaAt(bitmap, 48, 22), 250);
  }
  EXPECT_THROW(Device().rasterizer.RasterizeSvg("not a picture", 8, 8), std::runtime_error);
}

TEST_F(Headless, LettersSitOnTheBaselineAndOutlinesGrowThemEvenly) {
  Rasterizer& rasterizer = Device().rasterizer;
  EXPECT_THROW(rasterizer.LoadFont("not a font"), std::runtime_error);
  rasterizer.LoadFont(Resources::ReadFile("Fonts/Quicksand-Bold", ".ttf"));
  const Glyph capital = rasterizer.RasterizeGlyph(U'H', 100, 0);
  // The top is measured up from the baseline, so a capital whose top equals its height ends on the
  // baseline.
  EXPECT_NEAR(capital.top, capital.bitmap.height, 1);
  EXPECT_LT(rasterizer.Kerning(U'A', U'V'), -0.01);
  EXPECT_NEAR(rasterizer.Kerning(U'f', U'i'), 0, 0.03);

  // An outline of 5 moves the left and top edges out by 5 and adds 5 on both sides, hence 10 to
  // each dimension. The letters cover a descender, an accent and a very small shape.
  for (const char32_t letter : {U'H', U'j', U'Å', U'.'}) {
    const Glyph plain = rasterizer.RasterizeGlyph(letter, 100, 0), grown = rasterizer.RasterizeGlyph(letter, 100, 5);
    EXPECT_EQ(grown.left, plain.left - 5);
    EXPECT_EQ(grown.top, plain.top + 5);
    EXPECT_NEAR(grown.bitmap.width, plain.bitmap.width + 10, 1);
    EXPECT_NEAR(grown.bitmap.height, plain.bitmap.height + 10, 1);
  }
  // The outline must fill the inside of the letter too, not only draw a ring around it.
  const Bitmap dot = rasterizer.RasterizeGlyph(U'.', 100, 3).bitmap;
  EXPECT_EQ(AlphaAt(dot, dot.width / 2, dot.height / 2), 255);
}

TEST_F(Headless, FilesFailAsTheyAreToldTo) {
  const struct {
    Fault fault;
    std::string left;
    bool laterWritesWork;
  } cases[] = {{Fault::Error, "old", true},
               {Fault::ShortWrite, "ne", true},
               {Fault::FullDisk, "", false},
               {Fault::PowerCut, "ne", false}};
  host::FaultyFiles& files = Device().files;
  const std::string path = DataFolder() + "/new folder/save";
  for (const auto& [fault, left, laterWritesWork] : cases) {
    // The count starts anew here and lifts the fault of the case before: "old" is write 1 and
    // succeeds, "new!" is write 2 and fails. A short write or a power cut leaves two of its four
    // bytes, "ne".
    files.FailAt(2, fault);
    files.Write(path, "old");
    EXPECT_THROW(files.Write(path, "new!"), FileError);
    EXPECT_EQ(ReadWholeFile(path), left);
    if (laterWritesWork) {
      EXPECT_NO_THROW(files.Write(path, "later"));
    } else {
      EXPECT_THROW(files.Write(path, "later"), FileError);
    }
  }
}

TEST_F(Headless, TheDeviceIdIsKeptWithTheDataAndADamagedOneIsReplaced) {
  const TemporaryFolder data;
  // Each call builds a host on the same folder and destroys it, like one run of the program. The
  // seeds differ so that an id made afresh would not pass for the kept one.
  const auto idWithSeed = [&data](int seed) { return host::HeadlessHost(data.Path(), seed).Info().deviceId; };
  const std::string first = idWithSeed(1);
  EXPECT_EQ(idWithSeed(2), first);
  data.Write("device-id", "\xFF");
  EXPECT_THAT(idWithSeed(2), testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(first)));
}

TEST_F(Headless, OnlyPlainHttpsAddressesAreOpened) {
  for (const char* url :
       {"http://a.test", "file:///etc/passwd", "-x https://a.test", "https://a.test/ b", "https://a.test"}) {
    Device().system.OpenUrl(url);
  }
  EXPECT_THAT(Device().system.openedUrls, ElementsAre("https://a.test"));
}

TEST_F(Headless, ALineFileKeepsItsNewestLinesWithinItsSizeAcrossRuns) {
  const std::string path = DataFolder() + "/lines";
  // Each line is appended by a new object, as if by a new run. A line takes 3 bytes, so three fit
  // into 10 and a fourth would make 12: the file then becomes ".old" and replaces the previous
  // one. Thus 16 to 18 are old and 19 stands alone.
  for (int line = 10; line < 20; ++line) host::LineFile(path, 10).Append(std::to_string(line));
  EXPECT_EQ(ReadWholeFile(path + ".old"), "16\n17\n18\n");
  EXPECT_EQ(ReadWholeFile(path), "19\n");
}

TEST_F(HeadlessThreads, JobsRunOffTheMainThreadInVirtualTimeAndEndWithTheRun) {
  std::vector<int> done;
  for (const int delay : {2000, 1000, 0, 5000}) {
    Device().workers.Run(
        [&done, delay, main = std::this_thread::get_id()] {
          EXPECT_NE(std::this_thread::get_id(), main);
          done.push_back(delay);
        },
        delay);
  }
  // At 1.9 seconds only the delays 0 and 1000 are due, in order of time and not of request. At 2.1
  // the third has run, and the restart drops the one for 5000.
  Wait(1.9);
  EXPECT_THAT(done, ElementsAre(0, 1000));
  Wait(0.2);
  Restart();
  Wait(5);
  EXPECT_THAT(done, ElementsAre(0, 1000, 2000));
}

TEST_F(HeadlessThreads, TheNetworkSpeaksHttpAndUdpButOnlyToThisComputer) {
  // Keeps a proxy named in the environment from taking the loopback requests.
  setenv("no_proxy", "127.0.0.1", 1);
  Network& network = Device().network;
  // Declared before the thread, so that the thread is joined before the sockets it uses go away.
  const LoopbackServer web(SOCK_STREAM), echo(SOCK_DGRAM);
  const std::jthread serving([&] {
    std::array<char, 1024> bytes;
    // The thread serves two connections and then one datagram, so the calls below must keep that
    // order.
    for (const std::string status : {"200 OK", "404 Not Found"}) {
      const host::Descriptor client(accept(web.socket.Get(), nullptr, nullptr));
      recv(client.Get(), bytes.data(), bytes.size(), 0);
      // Without a stated length, the body ends where the connection closes.
      const std::string answer = "HTTP/1.0 " + status + "\r\nDate: today\r\n\r\nhello";
      send(client.Get(), answer.data(), answer.size(), 0);
    }
    sockaddr peer{};
    socklen_t size = sizeof peer;
    const ssize_t count = recvfrom(echo.socket.Get(), bytes.data(), bytes.size(), 0, &peer, &size);
    sendto(echo.socket.Get(), bytes.data(), count > 0 ? count : 0, 0, &peer, size);
  });
  const WebRequest request{"http://127.0.0.1:" + std::to_string(web.port)};

  const WebResponse found = network.Get(request);
  EXPECT_EQ(found.result, WebResult::Success);
  EXPECT_EQ(found.body, "hello");
  EXPECT_THAT(found.headers, ElementsAre(testing::Pair("date", "today")));
  EXPECT_EQ(network.Get(request).result, WebResult::ProtocolError);
  EXPECT_EQ(network.Exchange(network.Resolve("127.0.0.1").at(0), echo.port, "ping", 60'000), "ping");
  // The thread has echoed its one datagram, so this one gets no answer and the short limit runs
  // out.
  EXPECT_THROW(network.Exchange("127.0.0.1", echo.port, "nobody listens", 1), std::runtime_error);

  EXPECT_EQ(network.Get({"file://localhost/etc/passwd"}).result, WebResult::ConnectionError);
  EXPECT_THROW(network.Resolve("127.0.0.2"), std::runtime_error);
  Device().SetOnline(false);
  EXPECT_THROW(network.Resolve("127.0.0.1"), std::runtime_error);
}

}  // namespace
