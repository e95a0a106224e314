#pragma once

#include <string>
#include <vector>

#include "foundation/events/SharedSignal.h"
#include "foundation/patterns/SceneSingleton.h"
#include "foundation/routines/CallbackUlts.h"
#include "foundation/time/DateTime.h"

namespace TovixUlts::DateTimeScripts {

/// The game's one-second tick, in real time; and, if asked to, the time according to the network.
class DateTimeManager : public ZazeVaze::SceneSingleton<DateTimeManager> {
 public:
  /// NetworkMixed begins with NTP, and changes transport after each failure.
  enum class TypeRequest { Local, NTP, Https, NetworkMixed };

  // Set by the scene.
  TypeRequest _typeRequestValue = TypeRequest::Local;
  bool _useLocalDateTimeOnNetError = false;
  int _maxRequestTimes = 5;  ///< Retries after a request's first attempt.
  std::vector<std::string> https = {"https://www.debian.org/", "https://www.kernel.org/", "https://www.wikipedia.org/"};
  std::vector<std::string> ntpLinks = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",
                                       "3.pool.ntp.org", "time.nist.gov",  "ptbtime1.ptb.de"};
  int ntpPort = 123;
  int _timeOutPerRequest = 500;  ///< Milliseconds for NTP, but seconds for HTTPS.

  /// Raised at most once a frame; the seconds of a long frame follow in the next ones.
  SharedSignal OneSecondUpdateEvent;
  SharedSignal OnLostConnectTimeEvent;
  SharedSignal OnReConnectingTimeEvent;
  SharedSignal OnReConnectedTimeEvent;
  SharedSignal OnConnectTimeFailedEvent;

  /// The network's time, in UTC; in the mode Local, the device's local time.
  DateTime Now() const;
  DateTime Today() const { return Now().Date(); }
  TypeRequest TypeRequestValue() const { return _typeRequestValue; }
  void SetTypeRequestValue(TypeRequest type) { _typeRequestValue = type; }
  bool UseLocalDateTimeOnNetError() const { return _useLocalDateTimeOnNetError; }
  void SetUseLocalDateTimeOnNetError(bool use) { _useLocalDateTimeOnNetError = use; }
  /// Whether a network time is held.
  bool LoadedTime() const { return _loadedTime; }
  void SetLoadedTime(bool loaded) { _loadedTime = loaded; }

  /// Gives up the time that is held, and asks again.
  void ReConnectTime();
  /// Asks the source that the mode names, with a full budget of retries.
  void RequestTime();
  void StartRequestNTP();
  void StartRequestHttps();
  /// The answers to the requests under way will be ignored.
  void CancleAllTaskBefore() { _callbackProtector.CancelAllCallbackNonProtect(); }
  /// Takes this as the network's time.
  void SetTime(DateTime time);
  void SetupReconnect() { OnReConnectingTimeEvent.Emit(); }

 private:
  struct Request;

  void OnCreate() override;
  void Tick() override;
  void OnFocusChanged(bool hasFocus) override;

  void LoseTime();
  void StartRequest(bool isHttp);
  void OnDoneRequest(const Request& request);

  int _currentRequestTimes = 0;
  std::size_t indexHttps = 0;
  std::size_t indexNtp = 0;
  CallbackUlts _callbackProtector;
  double _time = 0;
  bool _loadedTime = false;
  DateTime _nowNetWorkTime;
};

}  // namespace TovixUlts::DateTimeScripts

namespace TovixUlts {
using DateTimeScripts::DateTimeManager;
}
