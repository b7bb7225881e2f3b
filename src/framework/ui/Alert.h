#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/JsonValue.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Resources.h"

namespace urchin {

class DataRow;
class Node;

/// Every modal dialog and floating text.
///
/// The dialogs share one pending callback: opening one replaces it, and whichever dialog closes next runs it. A
/// two-button dialog keeps its own two callbacks and makes one of them the pending one when its button is pressed.
class Alert : public PerRun<Alert> {
 public:
  static void Show(const std::string& _msg, Action _onComplete = {});
  static void ShowConfirm(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                          Action _onComplete1, Action _onComplete2 = {});
  /// A confirmation whose first button spends or cannot be undone, which the player must have seen for a while.
  static void ShowSpendingConfirm(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                                  Action _onComplete1, Action _onComplete2 = {});
  static void ShowMovieUni(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                           Action _onComplete1, Action _onComplete2 = {});

  // An error may come up over any dialog, so these two leave the pending callback to the dialog beneath.
  static Node& ShowError(const std::string& _msg, Action onClosed = {});
  static Node& ShowErrorConfirm(const std::string& _msg, Action onYes, Action onNo);

  // These four stop field time until they are closed.
  static void ShowGetGods(const JsonValue& _godsData, Action _onComplete = {});
  static void ShowGetUni(int _type, const std::string& _name, const std::string& _reward,
                         const std::string& _description, const std::string& _filename, Action _onComplete = {});
  static void ShowSeries(const std::vector<DataRow>& _datas, Action _onComplete = {});
  static void ShowGetMaterial(const std::string& _name, const std::string& _description, const std::string& _filename,
                              Action _onComplete = {});

  static void ShowCallGods(const JsonValue& _godsData, Action _onComplete = {});
  static void ShowUpgradeExtract(const JsonValue& _data, Action _onComplete = {});

  // These two remove themselves.
  static void ShowMsg(const Prefab& message, Action _onComplete = {});
  static void ShowText(const std::string& _str, bool _isShort, Node* _parent = nullptr);

 private:
  static Node& Open(const Prefab& prefab, Ref<Node>& slot);
  static Node& OpenQuestion(const Prefab& prefab, const std::string& _msg, const std::string& _msg1,
                            const std::string& _msg2);
  static void Ask(Node& dialog, Action onComplete1, Action onComplete2);
  static Node& OpenMessage(const std::string& _msg);
  static Node& OpenReward(const Prefab& prefab, Ref<Node>& slot, Action _onComplete);
  static void OfferVideo(Node& dialog, bool isOffered);

  static void FadeIn(Node& dialog, Delegate<Node&> onClick = {});
  static void OnCompleteShow(Node& dialog, const Delegate<Node&>& onClick);
  static void OnClickAlert(Node& dialog);
  static void OnClickAlert2(Node& dialog);
  static void OnClickAds(Node& dialog);
  static void OnClickConfirmButton(Node& dialog, const Action& chosen);
  static void OnCompleteFadeOut(Node& dialog);
  static void OnCompleteFadeOut2(Node& dialog);

  // The last dialog opened of each kind.
  Ref<Node> alert;
  Ref<Node> godsAlert;
  Ref<Node> uniAlert;
  Ref<Node> extractAlert;
  Ref<Node> msgAlert;
  Action onComplete;
};

}  // namespace urchin
