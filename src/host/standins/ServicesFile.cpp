#include "host/standins/ServicesFile.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>

namespace host {
namespace {

constexpr std::streamsize kLargestFile = 1 << 20;

// A misspelt member would otherwise leave its service quietly working.
void RefuseOtherMembers(const JsonView& object, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : object.Members()) {
    if (std::ranges::find(known, name) == known.end()) value.Fail("is not a known member");
  }
}

// An absent member gives the zero value of the enum. Fail must not return, as no mode is left to
// give back after it.
template <NamedEnum Mode>
Mode ReadMode(const JsonView& value) {
  if (!value.Exists()) return Mode();
  if (const auto mode = value.IsString() ? ParseEnum<Mode>(value.As<std::string>()) : std::nullopt) return *mode;
  value.Fail("must be one of " + std::string(EnumeratorList(Mode())));
}

void ReadDevice(const JsonView& device, ServicesFile& file) {
  RefuseOtherMembers(device, {"id", "online"});
  file.online = device["online"].Or(true);
  // Without an id, `deviceId` stays unset, which is distinct from an empty one; that is refused.
  if (!device["id"].Exists()) return;
  file.deviceId = device["id"].As<std::string>();
  if (file.deviceId->empty()) device["id"].Fail("must not be empty");
}

}  // namespace

ServicesFile ServicesFile::Load(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::string text(kLargestFile, '\0');
  stream.read(text.data(), kLargestFile);
  // A read that fills the whole buffer leaves the stream good, so a file must be shorter than
  // 1,048,576 bytes. A shorter one hits the end and sets eof, whereas a file that did not open has
  // failed without eof and falls to the next check.
  if (stream.good()) throw DataError(path + ": is too large for a services file");
  if (!stream.eof() || stream.bad()) throw DataError(path + ": cannot be read");
  text.resize(stream.gcount());
  return Read(JsonView::Parse(text, path));
}

ServicesFile ServicesFile::Read(const JsonView& json) {
  RefuseOtherMembers(json, {"device", "ads", "store", "firebase", "remoteConfig"});

  ServicesFile file;
  if (json["device"].Exists()) ReadDevice(json["device"], file);
  file.ads = ReadMode<AdsMode>(json["ads"]);
  file.store = ReadMode<StoreMode>(json["store"]);
  file.firebase = ReadMode<FirebaseMode>(json["firebase"]);
  if (const JsonView values = json["remoteConfig"]; values.Exists()) {
    for (const auto& [key, value] : values.Members()) file.remoteConfig.emplace_back(key, value.As<std::string>());
  }
  return file;
}

}  // namespace host
