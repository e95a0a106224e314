#include "foundation/time/NetworkTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/scene/Log.h"
#include "platform/Network.h"

namespace TovixUlts::DateTimeScripts {
namespace {

constexpr std::size_t kNtpPacketSize = 48;
constexpr char kNtpVersion3Client = 0x1B;
constexpr std::size_t kTransmitSeconds = 40, kTransmitFraction = 44;
constexpr DateTime kYear1900(693'595 * TimeSpan::kTicksPerDay);

constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::uint64_t BigEndian32(std::string_view bytes, std::size_t offset) {
  std::uint64_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

// In a shape, 0 stands for a digit and ? for anything.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char given, char wanted) {
    return wanted == '0' ? given >= '0' && given <= '9' : wanted == '?' || given == wanted;
  });
}

std::optional<DateTime> ReadHttpDate(std::string_view text) {
  if (!HasShape(text, "???, 00 ??? 0000 00:00:00 GMT")) return std::nullopt;
  const auto number = [&](int at, int digits) { return std::stoi(std::string(text.substr(at, digits))); };
  const int month = static_cast<int>(std::ranges::find(kMonths, text.substr(8, 3)) - kMonths.begin()) + 1;
  const std::optional<DateTime> time =
      DateTime::FromCalendar(number(12, 4), month, number(5, 2), number(17, 2), number(20, 2), number(23, 2));
  return time && text.starts_with(kDays[time->DayOfWeek()]) ? time : std::nullopt;
}

std::nullopt_t Failed(const std::string& link, std::string_view message) {
  Log::Info("TimeManager - Request failed - link: {} - message: {}", link, message);
  return std::nullopt;
}

}  // namespace

std::optional<DateTime> NetworkTime::RequestTimeNTP(platform::Network& network, const std::string& server, int port,
                                                    int timeoutMilliseconds) {
  try {
    const std::vector<std::string> addresses = network.Resolve(server);
    if (addresses.empty()) return Failed(server, "The name has no IPv4 address");
    std::string question(kNtpPacketSize, '\0');
    question.front() = kNtpVersion3Client;
    return ParseNtpAnswer(network.Exchange(addresses.front(), port, question, timeoutMilliseconds));
  } catch (const std::runtime_error& error) {
    return Failed(server, error.what());
  }
}

std::optional<DateTime> NetworkTime::RequestTimeHttps(platform::Network& network, const std::string& url,
                                                      int timeoutSeconds) {
  try {
    const platform::WebResponse response = network.Get({.url = url, .timeoutSeconds = timeoutSeconds});
    if (response.result != platform::WebResult::Success) {
      Log::Info("TimeManager - Request failed - link: {} - Web result: {}", url, NameOf(response.result));
      return std::nullopt;
    }
    for (const auto& [name, value] : response.headers) {
      if (name == "date") return ParseHttpDate(value);
    }
    return Failed(url, "The answer has no date");
  } catch (const std::runtime_error& error) {
    return Failed(url, error.what());
  }
}

DateTime NetworkTime::ParseNtpAnswer(std::string_view answer) {
  if (answer.size() < kNtpPacketSize) throw std::runtime_error("The answer is too short");
  const std::uint64_t seconds = BigEndian32(answer, kTransmitSeconds);
  const std::uint64_t fraction = BigEndian32(answer, kTransmitFraction);
  if (seconds == 0 && fraction == 0) throw std::runtime_error("The answer holds no time");

  const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
  return kYear1900 + TimeSpan(milliseconds * TimeSpan::kTicksPerMillisecond);
}

DateTime NetworkTime::ParseHttpDate(std::string_view text) {
  const std::optional<DateTime> time = ReadHttpDate(text);
  if (!time) throw std::runtime_error("The answer's date is malformed");
  return *time;
}

}  // namespace TovixUlts::DateTimeScripts
