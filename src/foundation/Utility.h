#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "foundation/time/DateTime.h"
#include "platform/Geometry.h"

class Camera;
class Node;

namespace ZazeVaze::Assistants::Helper {

/// Triangles in space: three indices each, counter-clockwise from outside.
struct Mesh {
  std::vector<glm::vec3> vertices, normals;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
};

/// Odds and ends.
struct Utility {
  // Text. What does not parse, blanks around it aside, gives 0 or false.

  static int GetInt(std::string_view text);
  static bool GetBool(std::string_view text);
  static float GetFloat(std::string_view text);
  static double GetDouble(std::string_view text);
  /// From 3, 4, 6 or 8 hexadecimal digits, with or without a "#".
  static Color HexToColor(std::string_view text);
  /// As "5B3A36".
  static std::string ColorToHex(Color color, bool withAlpha = false);
  /// What follows the last "/", without the query.
  static std::optional<std::string> GetUrlFilename(std::string_view url);
  /// Without its carriage returns; nothing for an empty text.
  static std::optional<std::string> CorrectString(std::string text);

  // Time.

  /// As "01:02:03", rounded up.
  static std::string TimeFormat(float seconds);
  static DateTime GetCurrentTime() { return DateTime::Now(); }
  static DateTime GetCurrentDate() { return DateTime::Now().Date(); }
  static double GetCurrentTimeMillisecond() { return (DateTime::Now() - DateTime()).TotalMilliseconds(); }
  static double GetCurrentTimeSecond() { return (DateTime::Now() - DateTime()).TotalSeconds(); }
  static Routine CRDelayFunction(float seconds, Action action);

  // Numbers and space.

  /// Goes on beyond both ends.
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  /// Rounds to this many decimals, halves to even.
  static float NormalizeFloat(float value, int fractNum);
  /// Degrees from a to b, signed by the turn about the up axis.
  static float AngleInDeg(glm::vec3 a, glm::vec3 b) { return SignedAngleBetween(a, b, {0, 1, 0}); }
  static float SignedAngleBetween(glm::vec3 a, glm::vec3 b, glm::vec3 axis);
  /// The point's z runs away from the camera. One behind it is brought in front, on the side where it lies.
  static Vec2 WorldToScreenPointProjected(const Camera& camera, glm::vec3 point);
  /// A box around the origin, with four vertices a face.
  static Mesh CreateCube(glm::vec3 size, bool save = false);

  // Nodes.

  /// Whether the node stands in no loaded scene.
  static bool IsPrefab(const Node& node);
  static void CopyLayoutRect(const Node& from, Node& to);

  // The device.

  /// The parts of the app's version, weighted by place: 123 for "1.2.3".
  static int GetVersionNumber();
  static std::string GetUDID();
  /// The data folder, ending in "/".
  static std::string GetSavePath();
  static bool IsAndroid();
  static bool IsIOS();
  static bool IsAppInstalled(const std::string& packageName);

  // The network.

  static bool HasInternet();
  static bool IsInternetAvailable() { return HasInternet(); }
  /// As of at most three seconds ago.
  static bool DelayHasInternet();
  /// Blocks. Empty when the device's name has no IPv4 address.
  static std::string GetLocalIPAddress();
  /// Blocks. Empty on any failure.
  static std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId);
};

}  // namespace ZazeVaze::Assistants::Helper
