#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/patterns/SceneSingleton.h"
#include "services/remote/RemoteRecords.h"

namespace ZazeVaze {

/// The remote configuration: the defaults at first, then, once in a run, whatever Firebase has to say.
///
/// The workers read into a copy, which the main thread takes over whole, so nothing here changes under its reader.
class FirebaseRemote : public SceneSingleton<FirebaseRemote> {
 public:
  FirebaseRemote();

  // Set by the template. A single key's text is its default until the remote value replaces it.
  // Generated: default fields.
  ApiInfor apiInforDF;
  StoreConfig storeConfigDF;
  GameRemote gameRemoteDF;
  SpinConfig spinConfigDF;
  DailyRewardConfig dailyRewardConfigDF;
  SkinConfig skinConfigDF;
  IAPConfig iAPConfigDF;
  IAPId iAPidDF;
  std::string start_show_inter;
  // End of the generated lines.

  /// May change or add to the defaults just before they are registered.
  static inline PerRun<Callback<platform::TextPairs&>> OnSetDefault;
  static inline PerRun<Action> OnSetDataCompleted;

  /// The values are final for this run, even if the fetch failed.
  static bool IsFirebaseGetDataCompleted();
  bool IsFirebaseFetchCompleted() const;

  // Generated: getters.
  const ApiInfor& GetApiInfor() const { return _records.apiInfor; }
  const StoreConfig& GetStoreConfig() const { return _records.storeConfig; }
  const GameRemote& GetGameRemote() const { return _records.gameRemote; }
  const SpinConfig& GetSpinConfig() const { return _records.spinConfig; }
  const DailyRewardConfig& GetDailyRewardConfig() const { return _records.dailyRewardConfig; }
  const SkinConfig& GetSkinConfig() const { return _records.skinConfig; }
  const IAPConfig& GetIAPConfig() const { return _records.iAPConfig; }
  const IAPId& GetIAPId() const { return _records.iAPid; }
  // End of the generated lines.

  /// The JSON text of one of the eight default records, to paste into the service's console.
  std::string CopyDefaultValue(int index) const;
  /// Does nothing while the game runs: tools/remote has built the keys in.
  void GetKey() const {}
  static void ApiDebug(std::string_view content);

 private:
  struct Handover;

  void OnCreate() override;
  RemoteRecords Defaults() const;
  void Fetch();
  Routine ReadWhenFetched();

  RemoteRecords _records;
  bool _fetchStarted = false;
  /// Shared with the workers, which may outlast this component.
  std::shared_ptr<Handover> _handover;
};

}  // namespace ZazeVaze
