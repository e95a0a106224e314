/*
 * Checks how CSV sheets become JSON rows and typed cells, how the csv2record program reports a
 * dropped value, and how a sheet is downloaded over HTTP. Conversions are called directly on short
 * texts, and the logged complaints count as part of the result. Downloads run against a loopback
 * server: the test's thread steps the routine, and the answer comes from a second thread or, for
 * an abandoned download, the test itself takes the connection.
 */
#include "csv2record/Csv2Record.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

#include "HostileRecord.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace {

using namespace TovixUlts::Csv2RecordTools;
using namespace testing;
using platform::WebResult;

using Sheets = EngineTest;

TEST_F(Sheets, TheRecordOfAHostileSheetReadsItsRowsBack) {
  const auto rows = nlohmann::json::parse(Csv2Record::CsvToJson(ReadWholeFile(HOSTILE_SHEET))).get<std::vector<Root>>();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_THAT(rows[0], FieldsAre(7, 0.1F, true, " cat ", ElementsAre(5), "quote", ElementsAre("blank"),
                                 ElementsAre(false), 3, 4, 5, ElementsAre(1.5F), "Miso", 0, "last"));
  EXPECT_THAT(rows[1],
              FieldsAre(8, 0, false, "", IsEmpty(), "", ElementsAre(""), IsEmpty(), 0, 0, 0, IsEmpty(), "", 0, ""));
  // FieldsAre goes by position alone; naming the members here also pins which name each value is
  // stored under.
  EXPECT_THAT(std::tie(rows[0].hp_max, rows[0].hp_max_2, rows[0]._nd_value, rows[0].t_n),
              FieldsAre(0.1F, true, SizeIs(1), "Miso"));
  EXPECT_EQ(TimesLogged("Only the last of the columns named \"twin\" is kept"), 1);
  // The macro must still be the standard error number with HostileRecord.h included above.
  EXPECT_EQ(EINVAL, static_cast<int>(std::errc::invalid_argument));
}

TEST_F(Sheets, ABadIntCostsItsRowAndAnyOtherBadValueOnlyItself) {
  const std::string json = Csv2Record::CsvToJson("a,b\r\nfloat,int\r\nnan,1\r\n2,2147483648\r\n0.1,\r\n");
  // "nan" costs only its own cell, so b stays. 2147483648 is one past the largest 32-bit int, so
  // that row goes, its 2 included. The empty int in the last row reads as 0. The dump also shows
  // that 0.1 was not widened from a float, which would print 0.10000000149011612.
  EXPECT_EQ(nlohmann::json::parse(json).dump(), R"([{"b":1},{"a":0.1,"b":0}])");
  EXPECT_EQ(TimesLogged("There is exception when parse value of property b of a class.\nDetail: "), 1);
  EXPECT_EQ(TimesLogged("There's error!"), 1);
}

TEST_F(Sheets, ATextThatIsNoSheetIsAClearError) {
  // The first two texts have no line of types, the third has two columns but one type, and the
  // byte 0xFF never occurs in UTF-8. Both entry points must refuse each of them.
  for (const auto& [csv, complaint] : {std::pair{"", "second line"},
                                       {"a,b\n", "second line"},
                                       {"a,b\nint\n1,2", "2 columns, and types for only 1"},
                                       {"\xFF\nint", "UTF-8"}}) {
    const auto isRefused = ThrowsMessage<std::invalid_argument>(HasSubstr(complaint));
    EXPECT_THAT([csv = csv] { Csv2Record::GenerateCodeCsv(csv); }, isRefused);
    EXPECT_THAT([csv = csv] { Csv2Record::CsvToJson(csv); }, isRefused);
  }
}

TEST_F(Sheets, ACellIsConvertedByTheNameOfItsType) {
  EXPECT_EQ(std::any_cast<double>(Csv2Record::GetObject(" 2.5 ", " Double ")), 2.5);
  // -5000000000 does not fit in 32 bits, so this fails if the elements pass through an int.
  EXPECT_THAT(std::any_cast<std::vector<std::int64_t>>(Csv2Record::GetObject("1, -5000000000", "LONG[]")),
              ElementsAre(1, -5'000'000'000));
  // The cell is trimmed as a whole but its text elements are not, so the space after the comma
  // stays in " b".
  EXPECT_THAT(std::any_cast<std::vector<std::string>>(Csv2Record::GetObject(" a, b ", "string[]")),
              ElementsAre("a", " b"));
  // An unknown type gives an empty result, whereas a bad value of a known type throws.
  EXPECT_FALSE(Csv2Record::GetObject("1", "cat[]").has_value());
  // 256 is one past the largest byte, "ab" is two characters, "1" is not accepted as a bool, and
  // "1," ends in an empty element that is no int.
  for (const auto& [value, type] : {std::pair{"256", "byte"}, {"ab", "char"}, {"1", "bool"}, {"1,", "int[]"}}) {
    EXPECT_THROW(Csv2Record::GetObject(value, type), std::invalid_argument) << value;
  }
}

TEST_F(Sheets, TheProgramFailsWhenItDropsAValue) {
  const TemporaryFolder folder;
  // The sheet has the rows 1 and x. The good row is still printed, and the dropped one shows in
  // the exit code and the error stream.
  Process program({Process::Built("csv2record"), "json", folder.Write("sheet.csv", "a\nint\n1\nx")});
  EXPECT_EQ(program.ExitCode(), 1);
  EXPECT_EQ(nlohmann::json::parse(program.Output()).dump(), R"([{"a":1}])");
  EXPECT_THAT(program.Errors(), HasSubstr("\"x\" is not of type int"));
}

class SheetDownloadThreads : public EngineTest {
 protected:
  // Keeps a proxy set in the environment from coming between the download and the loopback server.
  SheetDownloadThreads() { setenv("no_proxy", "127.0.0.1", 1); }

  Routine Download(const std::string& link) {
    return Csv2Record::Await_GGs_GetCsvText(link, handle, "http://127.0.0.1:" + std::to_string(server.port));
  }

  /// Steps a download to its end against a server that answers so, and returns the first line of the request.
  std::string Serve(const std::string& link, const std::string& status) {
    std::string request;
    // accept and recv block, so they need a thread of their own while this one steps the download.
    std::jthread serving([&] {
      const host::Descriptor client(accept(server.socket.Get(), nullptr, nullptr));
      std::array<char, 1024> bytes{};
      // One byte is held back, so the zeroed array still ends in a zero and can be read as a C
      // string.
      recv(client.Get(), bytes.data(), bytes.size() - 1, 0);
      request = bytes.data();
      // No length is given, so the body ends where the connection closes, when `client` goes out
      // of scope.
      const std::string answer = "HTTP/1.0 " + status + "\r\n\r\nid\nint";
      send(client.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    });
    for (Routine download = Download(link); download.Step();) std::this_thread::yield();
    // The serving thread writes `request`, so it must have ended before the text is read here.
    serving.join();
    return request.substr(0, request.find(" HTTP"));
  }

  LoopbackServer server{SOCK_STREAM};
  CompleteHandle handle;
};

TEST_F(SheetDownloadThreads, TheSheetsIdIsEncodedAndTheOutcomeShowsInTheHandle) {
  // Only the id between "/d/" and the next slash is kept; the host gives way to the loopback
  // address, and the rest of the link is dropped.
  EXPECT_EQ(Serve("https://a.test/spreadsheets/d/x-1_Y/edit#gid=0", "200 OK"),
            "GET /spreadsheets/d/x-1_Y/export?format=csv");
  EXPECT_THAT(handle, FieldsAre(WebResult::Success, "id\nint"));

  // With no slash after it, the id runs to the end of the link. The dots are encoded too, as a
  // bare ".." would mean the parent folder, and an encoded line break cannot end the request line.
  EXPECT_EQ(Serve("/spreadsheets/d/..?a=b #\r\n", "404 Not Found"),
            "GET /spreadsheets/d/%2E%2E%3Fa%3Db%20%23%0D%0A/export?format=csv");
  EXPECT_EQ(handle.Result, WebResult::ProtocolError);

  // With the listening socket gone the connection fails, and the handle must not keep the text of
  // the earlier download.
  server.socket = host::Descriptor();
  for (Routine download = Download("no sheet"); download.Step();) std::this_thread::yield();
  EXPECT_THAT(handle, FieldsAre(WebResult::ConnectionError, ""));
  EXPECT_TRUE(Logged("webRequest: ConnectionError"));
}

TEST_F(SheetDownloadThreads, AnAbandonedDownloadHangsUp) {
  // The routine is a temporary, destroyed at the end of this statement after a single step; that
  // is how the download is abandoned.
  EXPECT_TRUE(Download("/spreadsheets/d/x").Step());
  // This can run on the same thread, since a connection already made waits in the listening
  // socket's queue.
  const host::Descriptor client(accept(server.socket.Get(), nullptr, nullptr));
  std::array<char, 1024> bytes;
  ssize_t count = 1;
  while (count > 0) count = recv(client.Get(), bytes.data(), bytes.size(), 0);
  // 0 means that the other side closed the connection in order; an error would give -1.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(handle.Result, WebResult::InProgress);
}

}  // namespace
