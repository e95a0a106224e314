/*
 * Turns the audio table's JSON into plain rows, one list for music and one for sounds, with keys
 * kept as text.
 */
#include "presentation/audio/AudioTable.h"

#include "engine/scene/Resources.h"

namespace ZazeVaze {

SerializerMusic SerializerMusic::Read(const JsonView& json) {
  return {json["key"].As<std::string>(), {json["track"]["resourcePaths"].As<std::vector<std::string>>()}};
}

// A sound row is a music row plus a flag, so the music reader fills the base part. A missing flag
// counts as false.
SerializerSound SerializerSound::Read(const JsonView& json) {
  return {SerializerMusic::Read(json), json["isFrequently"].Or(false)};
}

const AudioTable& AudioTable::Load() { return Resources::Load<AudioTable>("AudioTable"); }

AudioTable AudioTable::Read(const JsonView& json) {
  return {json["musicTracksSerializers"].As<std::vector<SerializerMusic>>(),
          json["soundTracksSerializers"].As<std::vector<SerializerSound>>()};
}

}  // namespace ZazeVaze
