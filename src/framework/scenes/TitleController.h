#pragma once

#include <filesystem>
#include <string>

#include "engine/core/JsonValue.h"
#include "framework/scenes/BaseController.h"

namespace urchin {

class PageFilter;

/// The title screen: tells a new player from a returning one, starts the server clock, and leads on to the opening
/// story or the home field.
class TitleController : public BaseController {
 public:
  static void Bind(Binder<TitleController>& bind);

  /// Registers a player under a fixed name, without the name entry.
  void Register();
  /// Writes the local player row from a "top/register" reply, then runs `then`. The server has made the player, so
  /// the reply waits for a file that another program holds, behind the loading indicator, rather than be lost.
  static void InsertUser(const JsonValue& result, Action then);

 private:
  void Initialize() override;
  void GetTitle();
  void OnSuccessGetTitle(const JsonValue& result);
  void OnAbortGetTitle();
  void SetConnected(bool connected);
  void OnSuccessRegister(const JsonValue& result);

  void OnClickTitle();
  void OnClickOpButton();
  void OnCompleteFadeOut();
  void OnClickDeleteCacheButton();
  void ExecuteDeleteCache();
  static void DeleteDirectory(const std::filesystem::path& folder);
  void onClickRuleButton();
  void OnReturnFromRule() {}

  Ref<PageFilter> filter;
  Ref<Node> storyButton;
  Ref<Node> startPrompt;
  Ref<Node> retryPrompt;
  Ref<Node> opening;
  Ref<Node> rule;
  std::string user_id;
  bool isConnected = false;
};

}  // namespace urchin
