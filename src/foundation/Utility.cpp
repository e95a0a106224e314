/*
 * Gathers stateless helpers for parsing and formatting text, angles and projection, a box mesh,
 * nodes, the device and the network. Device and network questions go through Engine::Host(), and
 * much of the rest works on its arguments alone. The one state kept here is the last internet
 * check, which DelayHasInternet reads and renews. Failures mostly come back as a plain value, such
 * as 0, an empty text or a clear colour, so a caller can't always tell them from a real result.
 */
#include "foundation/Utility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "foundation/text/AbbrevationUtility.h"
#include "foundation/text/IgnoringCase.h"
#include "foundation/text/Parsing.h"
#include "foundation/text/UrlEscaped.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/System.h"

namespace ZazeVaze::Assistants::Helper {
namespace {

constexpr double kSecondsBetweenInternetChecks = 3;

struct InternetCheck {
  bool reachable = true;
  // So far back that the first call checks even when the clock reads 0.
  double time = -1000;
};

PerRun<InternetCheck> lastInternetCheck;

const platform::SystemInfo& Device() { return Engine::Host().system.Info(); }

// The whole text must be hexadecimal digits: a stray character at the end, an empty text or a
// number too large for unsigned gives nothing.
std::optional<unsigned> ParseHex(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void AddFace(Mesh& mesh, glm::vec3 normal, glm::vec3 size) {
  // Shifting the components gives a perpendicular only for a normal along an axis. For (1, 0, 0),
  // across is (0, 1, 0) and up is (0, 0, 1); across times up is the normal again, which makes the
  // corners run counter-clockwise from outside.
  const glm::vec3 across(normal.z, normal.x, normal.y), up = glm::cross(normal, across);
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh.vertices.push_back((normal / 2.0F + across * (corner.x - 0.5F) + up * (corner.y - 0.5F)) * size);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(corner);
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
}

}  // namespace

int Utility::GetInt(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

// Only "true" counts, in any case; "1" gives false.
bool Utility::GetBool(std::string_view text) { return EqualsIgnoringCase(Trimmed(text), "true"); }

float Utility::GetFloat(std::string_view text) { return ParseNumber<float>(text).value_or(0); }

double Utility::GetDouble(std::string_view text) { return ParseNumber<double>(text).value_or(0); }

Color Utility::HexToColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  std::string digits;
  // Short forms double each digit: "5BF" becomes "55BBFF", then "55BBFFFF" with full alpha. Other
  // lengths, such as 5 or 7, miss the 8 digits checked below and give a clear black.
  for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  const std::optional<unsigned> rgba = ParseHex(digits);
  if (digits.size() != 8 || !rgba) return {0, 0, 0, 0};
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
}

std::string Utility::ColorToHex(Color color, bool withAlpha) {
  // Parts outside 0 to 1 are clamped first, so each takes exactly two digits: 0.5 is 127.5,
  // rounded to 128, or "80".
  const auto hex = [](float part) { return fmt::format("{:02X}", std::lround(std::clamp(part, 0.0F, 1.0F) * 255)); };
  return hex(color.r) + hex(color.g) + hex(color.b) + (withAlpha ? hex(color.a) : "");
}

std::optional<std::string> Utility::GetUrlFilename(std::string_view url) {
  // The query goes first, since it may hold a "/" of its own: "a/b.png?x=/c" gives "b.png". A url
  // that ends in "/" gives an empty name, and one without any "/" gives nothing.
  url = url.substr(0, url.find('?'));
  const std::size_t slash = url.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return std::string(url.substr(slash + 1));
}

std::optional<std::string> Utility::CorrectString(std::string text) {
  if (text.empty()) return std::nullopt;
  std::erase(text, '\r');
  return text;
}

std::string Utility::TimeFormat(float seconds) { return AbbrevationUtility::AbbrevationTimeHMS(std::ceil(seconds)); }

// The action is taken by value because the coroutine outlives the call: a reference could dangle
// by the time the wait is over.
Routine Utility::CRDelayFunction(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

float Utility::NormalizeFloat(float value, int fractNum) {
  const auto scale = static_cast<float>(std::pow(10, fractNum));
  // For example, 0.125 at 2 decimals becomes 12.5, then 12, then 0.12.
  return static_cast<float>(SaturatingCast<int>(std::nearbyint(value * scale))) / scale;
}

float Utility::SignedAngleBetween(glm::vec3 a, glm::vec3 b, glm::vec3 axis) {
  const float lengths = glm::length(a) * glm::length(b);
  // A vector without length has no direction, and dividing by it would give no number.
  if (lengths < 1e-15F) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

Vec2 Utility::WorldToScreenPointProjected(const Camera& camera, glm::vec3 point) {
  const Vec2 flat(point.x, point.y), axis = camera.View().Center();
  float depth = point.z + Camera::kDistance;
  // Mirrors a negative depth to a hundredth of its size in front: -2 becomes 0.02. The small depth
  // throws the point far out from the view's centre.
  if (depth < 0) depth -= depth * 1.01F;
  if (camera.orthographic || depth == 0) return camera.WorldToScreen(flat);
  // At z 0 the depth is kDistance and the point stays where it is; at z equal to kDistance its
  // offset from the centre halves.
  return camera.WorldToScreen(axis + (flat - axis) * (Camera::kDistance / depth));
}

Mesh Utility::CreateCube(glm::vec3 size, bool /*save*/) {
  Mesh mesh;
  for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
    AddFace(mesh, axis, size);
    AddFace(mesh, -axis, size);
  }
  return mesh;
}

bool Utility::IsPrefab(const Node& node) {
  return std::ranges::none_of(Scenes::Roots(), [&](const Node* root) { return node.IsUnder(*root); });
}

void Utility::CopyLayoutRect(const Node& from, Node& to) {
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
}

int Utility::GetVersionNumber() {
  // A double leaves room for versions with many parts, so the range of int matters only once, at
  // the end.
  double number = 0;
  std::istringstream version(Device().appVersion);
  for (std::string part; std::getline(version, part, '.');) number = number * 10 + GetInt(part);
  return SaturatingCast<int>(number);
}

std::string Utility::GetUDID() { return Device().deviceId; }

std::string Utility::GetSavePath() { return Engine::Host().files.DataFolder() + "/"; }

bool Utility::IsAndroid() { return Device().family == platform::Family::Android; }

bool Utility::IsIOS() { return Device().family == platform::Family::Apple; }

bool Utility::IsAppInstalled(const std::string& packageName) {
  if (!IsAndroid()) return false;
  Log::Info(" ********LaunchOtherApp " + packageName);
  try {
    const bool installed = Engine::Host().system.IsAppInstalled(packageName);
    Log::Info((installed ? "**** exist " : "********* null ") + packageName);
    return installed;
  } catch (const std::exception& error) {
    Log::Info("exception{}", error.what());
    return false;
  }
}

bool Utility::HasInternet() { return Engine::Host().network.IsReachable(); }

bool Utility::DelayHasInternet() {
  // After a check at 10 s, a call at 12 s repeats its answer, whether yes or no, and one at 13 s
  // checks anew.
  if (Time::RealNow() - lastInternetCheck->time >= kSecondsBetweenInternetChecks) {
    *lastInternetCheck = {HasInternet(), Time::RealNow()};
  }
  return lastInternetCheck->reachable;
}

std::string Utility::GetLocalIPAddress() {
  platform::Network& network = Engine::Host().network;
  try {
    const std::vector<std::string> addresses = network.Resolve(network.HostName());
    return addresses.empty() ? "" : addresses.front();
  } catch (const std::runtime_error&) {
    return "";
  }
}

std::string Utility::GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId) {
  // Both ids are escaped, so a character such as "&" stays within its own part of the url.
  const std::string url = fmt::format("https://docs.google.com/spreadsheets/d/{}/export?format=csv&gid={}",
                                      UrlEscaped(fileId), UrlEscaped(sheetId));
  const platform::WebResponse response = Engine::Host().network.Get({.url = url, .accept = "text/csv"});
  // An empty sheet and a failed request look the same to the caller.
  return response.result == platform::WebResult::Success ? response.body : "";
}

}  // namespace ZazeVaze::Assistants::Helper
