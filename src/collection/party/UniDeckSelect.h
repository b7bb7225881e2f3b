#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/party/AuraChanges.h"
#include "collection/party/PartyRoster.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class Animator;
class CellGrid;
class ScrollRect;
class UniDeckSelectDetail;

/// The picker for a sea-urchin slot. One tab chooses the sea urchin, the other the aura that it wears.
class UniDeckSelect : public Component {
 public:
  using DecideAction = Delegate<const std::string&, const AuraChanges&>;

  static void Bind(Binder<UniDeckSelect>& bind);

  /// Auras change at once in `_equipments` and in the records. `_id` is the slot's sea urchin and `_ids` are the
  /// party's five. There is no cancel: closing the picker always calls `_decideUni`.
  void Init(JsonValue _unisData, JsonValue _aurasData, RecordMap _uData, std::shared_ptr<WearerMap> _equipments,
            std::string _id, std::vector<std::string> _ids, Action _onReturn, DecideAction _decideUni);

 private:
  void OnClickUniButton();
  void OnClickAuraButton();
  void OnClickReturnButton();
  void Dispose();

  void ShowUnis();
  void OnClickUni(int index);

  void ShowAuras();
  void MarkWornAuras();
  void OnClickAura(int row);
  void OnClickAlert(const std::string& wearer, int row);
  void ChangeAura(int row);
  void TakeAuraOff(const std::string& wearer);

  const JsonValue& Chosen() const;

  Ref<UniDeckSelectDetail> detail;
  Ref<Animator> tabs;
  Ref<ScrollRect> view;
  Ref<CellGrid> scroll;

  JsonValue unisData;
  JsonValue aurasData;
  RecordMap uData;
  std::shared_ptr<WearerMap> equipments;
  std::string id;
  std::vector<std::string> ids;
  Action onReturn;
  DecideAction decideUni;

  AuraChanges changes;  // Since the picker opened.
  PictureChain pictures;
};

}  // namespace urchin
