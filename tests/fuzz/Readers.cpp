/*
 * Sends outside data through the game's parsers and on into real use, and throws when a promise
 * about the outcome is broken. Feed picks a reader by name, runs it, removes the scratch node and
 * checks that no fault was logged meanwhile. One scene with a camera, a config and a canvas serves
 * all inputs, so nodes that a reader builds belong under Scratch, where they are cleared away.
 * Several readers split the bytes at the first newline into a name and a body.
 */
#include "fuzz/Readers.h"

#include <map>
#include <stdexcept>

#include "content/Content.h"
#include "content/level/LevelTemplate.h"
#include "csv2record/Csv2Record.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "gameplay/menu/ClueItem.h"
#include "host/standins/ServicesFile.h"
#include "player/GameConfig.h"
#include "player/save/DataField.h"
#include "player/save/SaveGameData.h"
#include "services/remote/APIExtention.h"
#include "services/remote/RemoteRecords.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace {

// Throws a plain std::logic_error, the base of std::invalid_argument.
// Accepts<std::invalid_argument> therefore does not mistake a broken promise for a refusal, even
// when Require is called inside the read.
void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("It should hold that ") + promise);
}

/// Whether the reader took its data. It has one way to refuse, and no other.
template <class Refusal = DataError>
bool Accepts(auto read) {
  try {
    read();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

// Without a newline, find returns npos and the whole text is the first line.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find('\n')); }

// Splits at the first newline only: "a\nb\nc" gives "b\nc". The check for npos is needed because
// npos + 1 wraps to 0, which would return the whole text.
std::string OtherLines(const std::string& bytes) {
  const std::size_t end = bytes.find('\n');
  return end == std::string::npos ? "" : bytes.substr(end + 1);
}

}  // namespace

Readers::Readers() : Rig({}, 1, Origin::BottomLeft) {
  Device().screen.density = 0.1F;
  Boot(content::MakeCatalog());
  Log::SetEnabled(false);
  Scenes::Active().Instantiate([](Node& root) {
    root.Add<Camera>();
    root.Add<GameConfig>();
  });
  _canvas = Scenes::Active().Instantiate([](Node& root) {
    root.Add<Canvas>();
    root.Add<CanvasScaler>();
  });
  Step();
}

void Readers::Feed(std::string_view reader, const std::string& bytes) {
  // The names are also the folder names of the kept cases. Any other name makes at() throw
  // std::out_of_range.
  static const std::map<std::string_view, void (Readers::*)(const std::string&)> kReaders{
      {"saves", &Readers::ReadSave},         {"levels", &Readers::ReadLevel}, {"text", &Readers::ReadText},
      {"remote", &Readers::ReadRemoteValue}, {"sheets", &Readers::ReadSheet},
  };
  // The count runs on from input to input, so only its change says something about this one.
  const int faults = Log::Faults();
  (this->*kReaders.at(reader))(bytes);
  // Empty when the reader built no nodes. The Step lets the destruction take effect before the
  // next input arrives.
  if (_scratch) {
    _scratch->Destroy();
    Step();
    Renderer::Forget();
  }
  // An exception inside a frame is logged and does not reach the caller, so only the count of
  // faults gives it away.
  Require(Log::Faults() == faults, "no exception reaches the frame loop");
}

// A key's name, and its file's text.
void Readers::ReadSave(const std::string& bytes) {
  const std::string name = FirstLine(bytes), text = OtherLines(bytes);
  DataField data;
  // Visits the fields with their own types, so T differs from call to call. A name that fits no
  // key leaves the input without effect.
  data.ForEachKey([&]<class T>(eData key, T& field) {
    if (NameOf(key) != name) return;
    SaveFile::Write(name, text);
    SaveGameData::LoadData(key, field);
    // Comes before saving, so the round trip below is checked on values already brought into
    // range.
    data.BringIntoRange(*GameConfig::Instance());

    SaveGameData::SaveData(key, field);
    T again{};
    SaveGameData::LoadData(key, again);
    Require(ToJson(again) == ToJson(field), "what was loaded can be saved and loaded again");
  });
}

void Readers::ReadLevel(const std::string& bytes) {
  // Parsing happens inside the callback and so within Accepts: malformed JSON and an unusable
  // level are refused in the same way.
  const auto build = [&](Node& root) { content::BuildLevel(root, JsonView::Parse(bytes, "Level")); };
  if (!Accepts([&] { Scratch().Instantiate(build); })) return;
  Step();
  Draw();
}

// As a clue, which passes through the most hands.
void Readers::ReadText(const std::string& bytes) {
  const RichText rich = RichText::Parse(bytes);
  Require(rich.letters.size() <= bytes.size(), "a letter takes a byte or more");
  for (const RichText::Letter& letter : rich.letters) {
    Require(letter.link >= RichText::kNoLink && letter.link < std::ssize(rich.links), "a letter's link exists");
  }

  Node& node = Scratch();
  // The input's length picks the width, from 0 to 900: 35 bytes give 3 * 60 = 180, and 16 bytes
  // give 0.
  node.SetSize({static_cast<float>(bytes.size() % 16) * 60, 200});
  auto& label = node.Add<Label>();
  label.SetStyle({.outline = 4, .wrap = true, .minimumSize = 32});
  label.SetText(ProjectTemplate::ClueItem::ReplaceIdsWithLinks(bytes, {{0, "Miso"}, {1, "Pepper"}}, "C23357"));
  label.Measure(Axis::Horizontal);
  label.Measure(Axis::Vertical);
  Draw();
  // The results are ignored; it matters only that neither call throws.
  label.LinkAt(ScreenPoint(node));
  label.PlainText();
}

// A remote key and its value; or the services file, from which the stand-in has them.
void Readers::ReadRemoteValue(const std::string& bytes) {
  const std::string key = FirstLine(bytes), text = OtherLines(bytes);
  if (key == "services") {
    Accepts([&] { host::ServicesFile::Read(JsonView::Parse(text, key)); });
    return;
  }

  RemoteRecords records, again;
  if (Accepts([&] { records.Parse(key, APIExtention::CorrectString(text).value_or("{}")); })) {
    for (const auto& [ownKey, ownText] : records.ToTexts()) again.Parse(ownKey, ownText);
  }
  // After a refusal `again` is still empty, so equality then means that the failed Parse left
  // nothing behind in `records`.
  Require(records.ToTexts() == again.ToTexts(), "records read back the same, and a refused value changes none");
}

// As a sheet; and as a type's name with a cell's text.
void Readers::ReadSheet(const std::string& bytes) {
  using TovixUlts::Csv2RecordTools::Csv2Record;
  Accepts<std::invalid_argument>([&] { Csv2Record::GenerateCodeCsv(bytes); });
  Accepts<std::invalid_argument>(
      [&] { Require(JsonView::Parse(Csv2Record::CsvToJson(bytes), "Rows").IsArray(), "the rows are a JSON list"); });
  const std::string type = FirstLine(bytes), cell = OtherLines(bytes);
  Accepts<std::invalid_argument>([&] { Csv2Record::GetObject(cell, type); });
  Csv2Record::ExtractGoogleSheetId(bytes);
}

Node& Readers::Scratch() {
  // Meant for one call per input, because Feed destroys only the node that _scratch refers to
  // last.
  _scratch = _canvas->AddChild("Scratch");
  return *_scratch;
}
