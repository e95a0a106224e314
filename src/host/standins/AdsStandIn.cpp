/*
 * Plays an ad network with cards and delayed events. Load marks a unit as ready, Show spends that
 * mark on a full-screen card, and views keep a record per unit that Refresh turns into an open or
 * closed card. Outcomes reach the listeners through Announce, which runs from deferred callbacks.
 * Loads fail until Initialize has taken effect, since Fills needs _initialized.
 */
#include "host/standins/AdsStandIn.h"

#include "engine/scene/Time.h"
#include "host/standins/Later.h"

namespace host {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdViewPosition;
using Kind = AdEvent::Kind;

struct FormatFacts {
  const char* name;
  double revenue;
};

// The value of the format picks the row, so the rows must keep the order of the enum's values.
FormatFacts FactsOf(AdFormat format) {
  constexpr FormatFacts kFacts[] = {
      {"BANNER", 0.0005}, {"MREC", 0.001}, {"INTER", 0.01}, {"REWARDED", 0.02}, {"APPOPEN", 0.005}};
  return kFacts[static_cast<int>(format)];
}

Vec2 AnchorOf(AdViewPosition position) {
  constexpr Vec2 kAnchors[] = {{0, 1}, {0.5F, 1}, {1, 1}, {0, 0}, {0.5F, 0}, {1, 0}};
  return kAnchors[static_cast<int>(position)];
}

// Equal x anchors mean a view of fixed width. Otherwise it spans its parent and takes only the y:
// for the anchor {0.5, 0} its anchors become {0, 0} and {1, 0}.
void Place(Node& view, AdViewPosition position) {
  const Vec2 anchor = AnchorOf(position);
  if (view.AnchorMin().x == view.AnchorMax().x) {
    view.SetAnchors(anchor, anchor);
  } else {
    view.SetAnchors({0, anchor.y}, {1, anchor.y});
  }
  view.SetPivot(anchor);
  view.SetAnchoredPosition({0, 0});
}

void ShowNotice(std::string_view title, std::string_view message, std::function<void()> closed) {
  Card& card = Card::Open("Notice");
  card.SetText("Title", title);
  card.SetText("Message", message);
  card.CloseOn("Close", std::move(closed));
  card.SetBackButton("Close");
}

}  // namespace

void AdsStandIn::Report(AdFormat format, const std::string& unit, Kind kind) {
  Later([=, this] { Announce(format, unit, kind); });
}

void AdsStandIn::Announce(AdFormat format, const std::string& unit, Kind kind) {
  const FormatFacts facts = FactsOf(format);
  AdEvent event{kind, {unit, facts.name, "Test network", facts.revenue}};
  // A failed load replaces the whole event, which leaves out the network and revenue; a failed
  // display keeps them and adds an error.
  if (kind == Kind::LoadFailed) event = {kind, {unit, facts.name}, {1, "There is no ad to load"}};
  if (kind == Kind::DisplayFailed) event.error = {2, "The ad could not be shown"};
  if (kind == Kind::Rewarded) event.reward = {"treat", 1};
  Notify(_listeners[format], event);
}

void AdsStandIn::Initialize() {
  Later([this] {
    // Several calls may be waiting, but the exchange lets only the first one through, so the
    // listeners hear of one start.
    if (!std::exchange(_initialized, true)) Notify(_initializedListeners);
  });
}

void AdsStandIn::AddInitializedListener(std::function<void()> listener) {
  _initializedListeners.push_back(std::move(listener));
}

void AdsStandIn::AddAdListener(AdFormat format, std::function<void(const AdEvent&)> listener) {
  _listeners[format].push_back(std::move(listener));
}

void AdsStandIn::Load(AdFormat format, const std::string& unit) {
  // A second request for a unit that is still loading is dropped, so both share one answer.
  if (!_loading[format].insert(unit).second) return;
  Later([=, this] {
    // Cleared before the announcement, so that a listener may ask for the same unit again at once.
    _loading[format].erase(unit);
    if (Fills()) _ready[format].insert(unit);
    Announce(format, unit, Fills() ? Kind::Loaded : Kind::LoadFailed);
  });
}

bool AdsStandIn::IsReady(AdFormat format, const std::string& unit) const {
  const auto units = _ready.find(format);
  return units != _ready.end() && units->second.contains(unit);
}

void AdsStandIn::Show(AdFormat format, const std::string& unit) {
  // The erase comes first and so runs in every case: a failed show uses up the ad, and the unit
  // must be loaded again.
  const bool canShow = _ready[format].erase(unit) > 0 && !_fullScreen && _settings.ads != AdsMode::fail_to_show;
  if (!canShow || !Guard([&] { OpenFullScreen(format, unit); })) {
    Report(format, unit, Kind::DisplayFailed);
    return;
  }
  Report(format, unit, Kind::Displayed);
  Report(format, unit, Kind::RevenuePaid);
}

void AdsStandIn::OpenFullScreen(AdFormat format, const std::string& unit) {
  Card& card = Card::Open("FullScreenAd");
  _fullScreen = card;
  card.CloseOn("Close", [=, this] { Announce(format, unit, Kind::Hidden); });
  card.Part("Reward").SetActive(format == AdFormat::Rewarded);
  if (format == AdFormat::Rewarded) {
    card.StartRoutine(CountDownToReward(card, unit));
  } else {
    card.SetBackButton("Close");
  }
}

Routine AdsStandIn::CountDownToReward(Ref<Card> card, std::string unit) {
  // Each wait aims at a time counted back from the end, so late frames do not add up: with 3
  // seconds the waits end at end - 2, end - 1 and end.
  const double end = Time::RealNow() + kRewardSeconds;
  for (int left = kRewardSeconds; left > 0; --left) {
    card->SetText("Countdown", std::to_string(left));
    co_await RealSeconds(end - (left - 1) - Time::RealNow());
  }
  if (card->IsClosed()) co_return;
  card->Part("Waiting").SetActive(false);
  card->Part("Earned").SetActive(true);
  // Not before now, lest a stray key cost the reward.
  card->SetBackButton("Close");
  Report(AdFormat::Rewarded, unit, Kind::Rewarded);
}

void AdsStandIn::CreateView(AdFormat format, const std::string& unit, AdViewPosition position) {
  _views[unit].format = format;
  _views[unit].position = position;
  Later([=, this] {
    // The view may have been destroyed while it loaded; then nothing is announced.
    const auto view = _views.find(unit);
    if (view == _views.end()) return;
    view->second.loaded = Fills();
    Announce(format, unit, Fills() ? Kind::Loaded : Kind::LoadFailed);
    Refresh(unit);
  });
}

void AdsStandIn::MoveView(const std::string& unit, AdViewPosition position) {
  _views[unit].position = position;
  Refresh(unit);
}

void AdsStandIn::SetViewVisible(const std::string& unit, bool visible) {
  _views[unit].visible = visible;
  Refresh(unit);
}

void AdsStandIn::DestroyView(const std::string& unit) {
  // Hiding closes the card through Refresh, which must happen while the record still holds it.
  SetViewVisible(unit, false);
  _views.erase(unit);
}

// Brings the card in line with the record after a change. Each opening reports revenue, so a view
// that is hidden and shown again pays twice, while a move pays nothing.
void AdsStandIn::Refresh(const std::string& unit) {
  View& view = _views[unit];
  if (!view.loaded || !view.visible) {
    if (view.card) std::exchange(view.card, nullptr)->Close();
    return;
  }
  if (!view.card) {
    view.card = Card::Open(view.format == AdFormat::Banner ? "Banner" : "Mrec");
    Report(view.format, unit, Kind::RevenuePaid);
  }
  Place(view.card->Part("View"), view.position);
}

void AdsStandIn::ShowConsentFlow(std::function<void(const std::string&)> done) {
  ShowNotice("Test consent", "Test ads know nothing about you, so there is nothing to agree to.",
             [done = std::move(done)] { done({}); });
}

void AdsStandIn::ShowMediationDebugger() {
  std::size_t ready = 0;
  for (const auto& [format, units] : _ready) ready += units.size();
  ShowNotice("Test ads",
             fmt::format("Started: {}\nMode: {}\nFull-screen ads ready: {}", _initialized ? "yes" : "no",
                         NameOf(_settings.ads), ready),
             [] {});
}

}  // namespace host
