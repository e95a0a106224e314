/*
 * Checks date arithmetic, the parsing of time answers, and the manager that fetches the time and
 * ticks once a second. The calendar tests call plain functions. The clock tests build a manager on
 * a faked network that notes each question and refuses nearly all, or remove the fake and let the
 * manager ask a one-question server on this computer. Make applies a test's own settings last, so
 * they override the defaults.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Time.h"
#include "foundation/time/DateTimeManager.h"
#include "foundation/time/DateTimeUls.h"
#include "foundation/time/NetworkTime.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace TovixUlts::DateTimeScripts;
using enum DateTimeManager::TypeRequest;
using testing::ElementsAre;
using TovixUlts::Ults::DateTimeUls;

DateTime At(int year, int month, int day, int hour = 0) {
  return DateTime::FromCalendar(year, month, day, hour).value();
}

/// Half a second into 2024.
std::string NtpAnswer() { return std::string(40, '\0') + std::string("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8); }

/// Answers one question, on a free port of this computer.
class OneShotServer : public LoopbackServer {
 public:
  OneShotServer(int socketType, std::string answer) : LoopbackServer(socketType) {
    const bool isStream = socketType == SOCK_STREAM;
    // The base class has made the socket by now, so the thread can wait on it at once.
    _thread = std::jthread([this, isStream, answer = std::move(answer)] {
      // A stream needs its connection accepted first. For datagrams the descriptor stays at -1 and
      // the listening socket itself is served.
      const host::Descriptor connection(isStream ? accept(socket.Get(), nullptr, nullptr) : -1);
      Serve(isStream ? connection.Get() : socket.Get(), answer);
    });
  }

  /// Waits until it has been asked.
  std::string Question() {
    // Joining means the thread has finished writing the question before it is read. It works once
    // per server, as a second join throws.
    _thread.join();
    return _question;
  }

 private:
  void Serve(int link, const std::string& answer) {
    char bytes[2048];
    sockaddr peer{};
    socklen_t size = sizeof peer;
    const ssize_t count = recvfrom(link, bytes, sizeof bytes, 0, &peer, &size);
    if (count <= 0) return;
    _question.assign(bytes, count);
    // A connected stream gives no peer address and leaves size at 0, so the answer goes down the
    // connection; a datagram's goes back to its sender. MSG_NOSIGNAL makes a closed connection an
    // error, not a signal that ends the process.
    sendto(link, answer.data(), answer.size(), MSG_NOSIGNAL, size == 0 ? nullptr : &peer, size);
  }

  std::string _question;
  // Declared after _question so that it is destroyed, and thereby joined, first: the thread cannot
  // write to a string that is already gone.
  std::jthread _thread;
};

class ClockThreads : public EngineTest {
 protected:
  /// A manager whose requests all fail, and are written down, unless `setUp` sees to it otherwise.
  DateTimeManager& Make(DateTimeManager::TypeRequest mode, const std::function<void(DateTimeManager&)>& setUp = {}) {
    Device().workers.overlapFrames = true;
    // An empty list of addresses makes the lookup of an NTP server fail.
    Device().network.onResolve = [this](const std::string& name) {
      asked.push_back(name);
      return std::vector<std::string>();
    };
    // The same date comes with a refusal as with "good", so the manager has to go by the result
    // and not by the presence of a date.
    Device().network.onGet = [this](const platform::WebRequest& request) {
      asked.push_back(request.url);
      return platform::WebResponse{
          request.url == "good" ? platform::WebResult::Success : platform::WebResult::ProtocolError,
          {{"date", "Mon, 01 Jan 2024 00:00:00 GMT"}}};
    };
    return *Build([&](Node& root) {
              auto& clock = root.Add<DateTimeManager>();
              clock._typeRequestValue = mode;
              clock.ntpLinks = {"n1", "n2"};
              clock.https = {"h1", "h2"};
              clock.OnReConnectedTimeEvent.Add(Unowned([this, &clock] { received.push_back(clock.Now()); }));
              clock.OnConnectTimeFailedEvent.Add(Unowned([this] { ++failures; }));
              if (setUp) setUp(clock);
            }).Get<DateTimeManager>();
  }

  // Server names and web addresses share one list, which shows the order in which the two kinds
  // were asked.
  std::vector<std::string> asked;
  std::vector<DateTime> received;
  int failures = 0;
};

TEST(Calendar, TicksCountFromTheYearOneAndNeverLeaveTheCalendar) {
  // A tick is 100 nanoseconds: 719,162 days * 86,400 seconds * 10,000,000.
  EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // 3661 seconds are 1:01:01, which carries 23:00 past midnight into the leap day.
  EXPECT_EQ(At(2024, 2, 28, 23).AddSeconds(3661).ToString(), "2024-02-29 00:01:01");
  EXPECT_FALSE(DateTime::FromCalendar(2023, 2, 29));
  // Sums beyond either end stop at that end, and a default DateTime is the earliest one.
  EXPECT_EQ(At(2024, 1, 1).AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(At(2024, 1, 1).AddSeconds(-1e300), DateTime());

  const TimeSpan span = At(2024, 1, 3, 5).AddSeconds(125) - At(2024, 1, 1);
  // The parts are what remains after the larger unit: 5 hours, not 53, and the 125 seconds become
  // 2 minutes and 5 seconds.
  EXPECT_THAT((std::vector{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), ElementsAre(2, 5, 2, 5));
}

TEST(Calendar, DaysAndWeeksGoByTheDate) {
  // Two hours apart but on neighbouring dates, whereas the next pair is 23 hours apart on one
  // date.
  EXPECT_TRUE(DateTimeUls::IsYesterday(At(2023, 12, 31, 23), At(2024, 1, 1, 1)));
  EXPECT_FALSE(DateTimeUls::IsDiffDay(At(2024, 1, 1, 23), At(2024, 1, 1)));
  EXPECT_EQ(DateTimeUls::GetNextSunday(At(2024, 1, 1, 9)).ToString(), "2024-01-07 23:59:59");
  // 7 January 2024 is itself a Sunday, and the answer is the end of that same day.
  EXPECT_EQ(DateTimeUls::GetNextSunday(At(2024, 1, 7, 9)).ToString(), "2024-01-07 23:59:59");
  EXPECT_EQ(DateTimeUls::GetWeekNumber(At(2026, 1, 4)), 1);
  // The week turns on Monday the 5th, so the first week of 2026 has four January days.
  EXPECT_EQ(DateTimeUls::GetWeekNumber(At(2026, 1, 5)), 2);
  EXPECT_EQ(DateTimeUls::GetWeekNumber(At(2023, 1, 8)), 1) << "the year began on a Sunday";
}

TEST(Calendar, MalformedAnswersHoldNoTime) {
  // A whole answer has 48 bytes; this one lacks the last.
  EXPECT_THROW(NetworkTime::ParseNtpAnswer(NtpAnswer().substr(0, 47)), std::runtime_error);
  EXPECT_THROW(NetworkTime::ParseNtpAnswer(std::string(48, '\0')), std::runtime_error);
  // After the empty text, each date breaks one rule: the weekday does not fit (that day was a
  // Monday), the month is unknown, the hour is 24, the zone is not GMT, the day lacks its leading
  // zero.
  for (const char* date :
       {"", "Tue, 01 Jan 2024 00:00:00 GMT", "Mon, 01 Foo 2024 00:00:00 GMT", "Mon, 01 Jan 2024 24:00:00 GMT",
        "Mon, 01 Jan 2024 00:00:00 CET", "Mon,  1 Jan 2024 00:00:00 GMT"}) {
    EXPECT_THROW(NetworkTime::ParseHttpDate(date), std::runtime_error) << date;
  }
}

TEST_F(ClockThreads, TheTickRunsInRealTimeWhileAnyoneListens) {
  DateTimeManager& clock = Make(Local);
  Time::SetScale(0);
  Wait(5.8);
  int ticks = 0;
  clock.OneSecondUpdateEvent.Add(Unowned([&] { ++ticks; }));
  Wait(2.5);
  // Counting begins with the listener. Had the earlier 5.8 seconds counted, their leftover 0.8
  // would make 3.3 and so a third tick.
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(clock.Now(), DateTime::Now());
}

TEST_F(ClockThreads, TheSecondsOfALongFrameComeOneAFrame) {
  int ticks = 0;
  Make(Local).OneSecondUpdateEvent.Add(Unowned([&] { ++ticks; }));
  // One frame of 3.5 seconds owes three ticks but pays only one; the next frames pay the other
  // two, one each.
  Step(1, 3.5);
  EXPECT_EQ(ticks, 1);
  Step(10);
  EXPECT_EQ(ticks, 3);
}

TEST_F(ClockThreads, TimeComesFromAnNtpServerAndRunsOn) {
  OneShotServer server(SOCK_DGRAM, NtpAnswer());
  DateTimeManager& clock = Make(NTP, [&](DateTimeManager& made) {
    // Without the fake resolver the request goes out to the loopback server.
    Device().network.onResolve = nullptr;
    made.ntpLinks = {"127.0.0.1"};
    made.ntpPort = server.port;
    made._timeOutPerRequest = 20'000;
  });
  ASSERT_TRUE(StepUntil([&] { return clock.LoadedTime(); }, 1));
  EXPECT_EQ(server.Question(), "\x1B" + std::string(47, '\0'));
  EXPECT_THAT(received, ElementsAre(At(2024, 1, 1).AddSeconds(0.5)));
  Wait(2);
  // The clock started at 0.5 and ran for 2 seconds; the text drops the fraction of 2.5.
  EXPECT_EQ(clock.Now().ToString(), "2024-01-01 00:00:02");
}

TEST_F(ClockThreads, TimeComesFromTheDateOfAWebServer) {
  // The capitals in DATE show that the header's name is matched whatever its case.
  OneShotServer server(SOCK_STREAM,
                       "HTTP/1.1 200 OK\r\nDATE: Thu, 29 Feb 2024 13:00:00 GMT\r\nContent-Length: 0\r\n\r\n");
  DateTimeManager& clock = Make(Https, [&](DateTimeManager& made) {
    Device().network.onGet = nullptr;
    made.https = {"http://127.0.0.1:" + std::to_string(server.port) + "/"};
    made._timeOutPerRequest = 20;
  });
  ASSERT_TRUE(StepUntil([&] { return clock.LoadedTime(); }, 1));
  EXPECT_THAT(server.Question(), testing::StartsWith("GET / "));
  EXPECT_THAT(received, ElementsAre(At(2024, 2, 29, 13)));
}

TEST_F(ClockThreads, MixedRequestsAlternateUntilTheBudgetIsSpent) {
  const DateTimeManager& clock = Make(NetworkMixed);
  Wait(1);
  // Each list keeps its own place and starts over after its second entry. Six refused requests use
  // up the budget and are reported as one failure.
  EXPECT_THAT(asked, ElementsAre("n1", "h1", "n2", "h2", "n1", "h1"));
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(clock.LoadedTime());
  EXPECT_TRUE(Logged("TimeManager - Request failed - link: h2 - Web result: ProtocolError"));
}

TEST_F(ClockThreads, WithNoServersTheRequestFailsOrFallsBackToTheDevice) {
  DateTimeManager& clock = Make(NTP, [](DateTimeManager& made) { made.ntpLinks.clear(); });
  Wait(1);
  EXPECT_EQ(failures, 1);

  clock.SetUseLocalDateTimeOnNetError(true);
  clock.ReConnectTime();
  Wait(1);
  EXPECT_EQ(failures, 1);
  ASSERT_EQ(received.size(), 1);
  // Only dates are compared, since the time arrived somewhere within the wait.
  EXPECT_EQ(received[0].Date(), DateTime::Now().Date());
}

TEST_F(ClockThreads, OnlyTheLatestRequestCountsAndSuccessRewindsTheList) {
  DateTimeManager& clock = Make(Https, [](DateTimeManager& made) { made.https = {"h1", "good", "h3"}; });
  clock.RequestTime();
  Wait(1);
  // The first h1 belongs to the request that RequestTime replaced, so its refusal leads nowhere.
  // The second moves on to "good", and h3 is never needed.
  EXPECT_THAT(asked, ElementsAre("h1", "h1", "good"));

  SetFocus(false);
  EXPECT_FALSE(clock.LoadedTime());
  SetFocus(true);
  Wait(1);
  // Losing focus discards the time and regaining it asks again, from the head of the list and not
  // from "good".
  EXPECT_THAT(asked, ElementsAre("h1", "h1", "good", "h1", "good"));
  EXPECT_EQ(received.size(), 2);
}

}  // namespace
