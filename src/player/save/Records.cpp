/*
 * Converts the records of the saved maps to JSON text and back. Each Read first insists on an
 * object, then takes its members one by one with a fallback for each, and the matching ToJson
 * writes the same member names. A name changed on one side only would make the stored value read
 * back as its fallback.
 */
#include "player/save/Records.h"

#include "foundation/save/ToJson.h"

namespace ZazeVazeSample {

using ZazeVaze::JsonObject;
using ZazeVaze::ToJson;

namespace {

// A member that is missing takes its default, but a record must at least be an object.
void ExpectRecord(const JsonView& json) {
  if (!json.IsObject()) json.Fail("expected an object");
}

}  // namespace

BoosterData BoosterData::Read(const JsonView& json) {
  ExpectRecord(json);
  // Matched to the members by position, so the order here must follow the declaration. An object
  // holding only amount 3 gives {3, false}; an empty one gives {1, false}, the same as a default
  // BoosterData.
  return {json["amount"].Or(1), json["unlocked"].Or(false)};
}

std::string ToJson(const BoosterData& booster) {
  return JsonObject({{"amount", ToJson(booster.amount)}, {"unlocked", ToJson(booster.unlocked)}});
}

LevelPlayInfoKey LevelPlayInfoKey::Read(const JsonView& json) {
  ExpectRecord(json);
  return {json["level"].Or(0), json["gameMode"].Or(AnalyticID::GameModeName::none)};
}

std::string LevelPlayInfoKey::ToString() const { return fmt::format("{} ({})", level, NameOf(gameMode)); }

std::string ToJson(const LevelPlayInfoKey& key) {
  return JsonObject({{"level", ToJson(key.level)}, {"gameMode", ToJson(key.gameMode)}});
}

LevelPlayInfoData LevelPlayInfoData::Read(const JsonView& json) {
  ExpectRecord(json);
  // Designated initializers must keep the order in which the members are declared. Without a
  // levelId the record belongs to level 0 and mode none.
  return {.levelId = json["levelId"].Or(LevelPlayInfoKey()),
          .playCount = json["playCount"].Or(0),
          .victoryCount = json["victoryCount"].Or(0),
          .loseCount = json["loseCount"].Or(0),
          .deadCount = json["deadCount"].Or(0),
          .reviveCount = json["reviveCount"].Or(0),
          .skipCount = json["skipCount"].Or(0),
          .replayCount = json["replayCount"].Or(0),
          .score = json["score"].Or(0),
          .countBooster = json["countBooster"].Or(0)};
}

std::string ToJson(const LevelPlayInfoData& info) {
  return JsonObject({{"levelId", ToJson(info.levelId)},
                     {"playCount", ToJson(info.playCount)},
                     {"victoryCount", ToJson(info.victoryCount)},
                     {"loseCount", ToJson(info.loseCount)},
                     {"deadCount", ToJson(info.deadCount)},
                     {"reviveCount", ToJson(info.reviveCount)},
                     {"skipCount", ToJson(info.skipCount)},
                     {"replayCount", ToJson(info.replayCount)},
                     {"score", ToJson(info.score)},
                     {"countBooster", ToJson(info.countBooster)}});
}

IAPData IAPData::Read(const JsonView& json) {
  ExpectRecord(json);
  // A purchase without an id is kept under an empty string, with quantity 0.
  return {json["id"].Or(std::string()), json["quantity"].Or(0)};
}

std::string ToJson(const IAPData& purchase) {
  return JsonObject({{"id", ToJson(purchase.id)}, {"quantity", ToJson(purchase.quantity)}});
}

}  // namespace ZazeVazeSample
