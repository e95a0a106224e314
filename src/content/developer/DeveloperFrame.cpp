/*
 * Builds the page shared by the developer scenes: a titled dialog with a column for the scene's
 * controls, above a panel that follows the log. AddDeveloperFrame makes the panel and the page on
 * one canvas and returns the column, and the other functions make rows, buttons and trays to go in
 * it.
 */
#include "content/developer/DeveloperFrame.h"

#include <deque>

#include "content/scenes/SceneFrame.h"
#include "engine/scene/LogFeed.h"

using namespace kit;

namespace content {
namespace {

constexpr float kPageWidth = 1000, kBodyWidth = 900, kGap = 28;
constexpr int kLogLines = 11;
constexpr float kLogLineHeight = 40, kLogMargin = 30;
// 11 * 40 + 2 * 30 = 500 units, which AddDeveloperFrame also takes off the page's height.
constexpr float kLogHeight = kLogLines * kLogLineHeight + 2 * kLogMargin;

/// Shows the newest lines of the log on the label of its node.
class LogView : public Component {
  void OnCreate() override { LogFeed::Listen(Bind(&LogView::Append)); }

  void Append(const LogLine& line) {
    const bool isTrouble = line.severity != "info";
    _lines.push_back(isTrouble ? "<color=#FFCB45>" + line.severity + ": " + line.text + "</color>" : line.text);
    // Entries are counted, not drawn lines: a long one wraps, and the bottom anchor with the
    // window's mask then cuts off the oldest text first.
    if (_lines.size() > kLogLines) _lines.pop_front();
    std::string text;
    for (const std::string& kept : _lines) text += (text.empty() ? "" : "\n") + kept;
    GetNode().Get<Label>()->SetText(text);
  }

  std::deque<std::string> _lines;
};

void MakeLogView(Node& parent) {
  const Place place{Bottom, Bottom, Bottom, {0, kBannerHeight + kGap}, {kPageWidth, kLogHeight}};
  Node& panel = MakeShape(parent, "Log", Shape::Panel, Night, place).GetNode();
  Node& window = MakeRect(panel, "Window", Fill(36, kLogMargin, 36, kLogMargin));
  window.Add<Mask>();
  TextStyle style = Wrapped(kSmallestText, TextAlign::Left, Sand);
  style.anchor = TextAnchor::Bottom;
  style.lineHeight = kLogLineHeight / kSmallestText;
  MakeText(window, "Lines", "The log is quiet.", style).GetNode().Add<LogView>();
}

}  // namespace

DeveloperFrame AddDeveloperFrame(Node& scene, std::string_view title, std::string_view about, float headroom) {
  Node& canvas = AddSceneFrame(scene, Sky).canvas;
  MakeSky(canvas);
  MakeLogView(canvas);

  // Anchored to both ends of the canvas, so the size is what to take off its height: the headroom,
  // the banner, the log and two gaps of 28, one on each side of the log.
  const Place place{Bottom, Top, Top, {0, -headroom}, {kPageWidth, -headroom - kBannerHeight - kLogHeight - 2 * kGap}};
  Node& page = MakeShape(canvas, "Page", Shape::Dialog, Cream, place).GetNode();
  MakeRibbon(page, title, Purple, At(Top, {0, 0}, {720, 150}));
  Node& body = MakeColumn(page, "Body", kGap, At({0, -25}, {0, 0}));
  MakeParagraph(body, "About", about, kBodyWidth, 42);
  return {canvas, body};
}

Node& MakeCommandRow(Node& body) { return MakeRow(body, "Commands", kGap); }

void MakeCommand(Node& parent, std::string_view text, Tone tone, Action action) {
  // Two of these and the gap fill a row: 436 + 28 + 436 = 900.
  Button& button = MakeButton(parent, text, tone, Sized((kBodyWidth - kGap) / 2, 130));
  LabelOf(button).SetStyle(Outlined(44));
  button.onClick.Add(std::move(action));
}

Node& MakeTray(Node& body, std::string name, float height) {
  return MakeShape(body, std::move(name), Shape::Panel, Sand, Sized(kBodyWidth, height)).GetNode();
}

}  // namespace content
