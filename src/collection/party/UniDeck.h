#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/party/AuraChanges.h"
#include "collection/party/PartyRoster.h"
#include "engine/net/Form.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlSwipe;
class UniDeckList;

/// The party editor. It keeps every change to itself until the player leaves, and then saves them all at once.
class UniDeck : public Component {
 public:
  static void Bind(Binder<UniDeck>& bind);

  /// With `_onClose` the page has a close button, and whoever is called removes the page. If the parties cannot be
  /// loaded, the page removes itself and calls nobody.
  void Init(Action _onCompleteLoadPage, Action _onReturn, Action _onClose = {});

 private:
  void OnSuccessGetDecks(const JsonValue& result);
  void ReadAuras(const JsonValue& auras);
  void BindSlots(UniDeckList& row, int num);

  // Parties and slots are numbered from 1.
  void OnClickDeckList(int num, int u);
  void OnClickItemButton(int num, int u);
  void OnClickSummonButton(int num, int u);
  JsonValue BeginEditing(int num, int u);

  void DecideUni(const std::string& id, const AuraChanges& pickersChanges);
  void DecideItem(const std::string& id);
  void DecideSummon(const std::string& id);
  UniDeckList& ChangeSlot(const SlotKind& kind, const std::string& id);
  void LoadAtOnce(ImageLoader& image, const std::string& fileName);

  // The pickers cover this page without changing it, so there is nothing to restore.
  void OnReturnFromSelect() {}
  void OnReturnFromItem() {}
  void OnReturnFromSummon() {}

  void OnClickReturnButton(bool _close);
  Form SaveForm() const;
  void OnSuccessSave(const JsonValue&) { Leave(); }
  void OfferDiscard();
  void Leave();
  void ExecuteReturn();

  Ref<Node> closeButton;
  Ref<Node> discardButton;
  Ref<QlSwipe> swipe;

  Action onCompleteLoadPage;
  Action onReturn;
  Action onClose;

  PartyRoster roster;
  JsonValue baseAurasData;  // The entry for no aura comes first.
  std::shared_ptr<WearerMap> equipments = std::make_shared<WearerMap>();
  AuraChanges auraChanges;
  std::vector<Ref<Node>> list;
  std::vector<bool> changed;
  PictureChain pictures;

  // The slot whose picker is open.
  int currentNum = 0;
  int currentU = 0;
  bool close = false;
};

}  // namespace urchin
