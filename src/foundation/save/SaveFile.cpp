/*
 * Maps a key to a file and passes its text through ToByte both ways. Path, Read and Write must see
 * the same identifier, since it shapes both the file's name and its contents.
 */
#include "foundation/save/SaveFile.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/scene/Storage.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace ZazeVaze {
namespace {

// Changing it would orphan the saves of every device that has no identifier.
constexpr std::string_view kFallbackUDID = "cushion-club";

}  // namespace

std::string SaveFile::Path(std::string_view key) {
  // The decimal form leaves only digits in the name. With the fallback identifier, key "a" is 97 ^
  // 99 = 2, hence "2.dat".
  return fmt::format("{}/{}{}", Engine::Host().files.DataFolder(), ByteString(ToByte(key)), kExtension);
}

std::optional<std::string> SaveFile::Read(std::string_view key) {
  const std::optional<std::string> bytes = ReadFilePatiently(Engine::Host().files, Path(key));
  if (!bytes) return std::nullopt;
  return ByteToString(*bytes);
}

void SaveFile::Write(std::string_view key, std::string_view text) {
  WriteFileSoon(Path(key), ToByte(text), std::string(key));
}

std::string_view SaveFile::GetUDID() {
  const std::string& id = Engine::Host().system.Info().deviceId;
  return id.empty() ? kFallbackUDID : id;
}

std::string SaveFile::ToByte(std::string_view text) {
  const std::string_view id = GetUDID();
  std::string bytes(text);
  // XOR with the same repeated identifier undoes itself. The modulo needs the identifier to be
  // non-empty.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ id[i % id.size()]);
  return bytes;
}

std::string SaveFile::ByteString(std::string_view bytes) {
  std::string text;
  // Unsigned, or bytes from 128 up could be written with a minus sign.
  for (const unsigned char byte : bytes) text += std::to_string(byte);
  return text;
}

}  // namespace ZazeVaze
