/*
 * Builds each dialog from a prefab, keeps a reference to it in a slot for its kind, fills in its
 * texts and pictures, and fades it in. A tap or a button press starts the fade-out; at its end the
 * node is destroyed and the shared onComplete runs. The error dialogs go through CloseThen instead
 * and run a callback held by their own buttons. Reward dialogs also switch isGrowth off and
 * theWorld on in GrowthInfo while they are open, and closing them has to put both back. Callers
 * store the pending callback before they offer a video, because the offer takes a copy of it.
 */
#include "framework/ui/Alert.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/DataRow.h"
#include "framework/data/ImageLoader.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/AlertGods.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

void SetText(Node& dialog, std::string_view path, std::string text) {
  dialog.Find<Text>(path).SetText(std::move(text));
}

// Passed to the loader as its completion, since the picture's own size is known only once it has
// arrived.
void OnCompleteLoadImage(RawImage& image) { image.SetNativeSize(); }

/// What the dialogs show of a god or an extract. It is read before a dialog opens, so that a record that lacks
/// something leaves no half-made dialog behind.
struct Portrait {
  explicit Portrait(const JsonValue& record)
      : description(record["description"].Text()), filename(record["filename"].Text()) {}

  void ShowIn(Node& dialog) const {
    SetText(dialog, "DescriptionText", description);
    dialog.Find<ImageLoader>("Image").Load(filename, OnCompleteLoadImage);
  }

  std::string description;
  std::string filename;
};

void FadeOut(Node& dialog, Delegate<Node&> onGone) {
  PageManager::Instance().FadeOut(dialog, kFadeFrames,
                                  Callback(&dialog, [&dialog, onGone = std::move(onGone)] { onGone(dialog); }));
}

/// Closes a dialog without touching the pending callback.
void CloseThen(Node& dialog, const Action& then) {
  // The lambda keeps its own copy of `then`: the reference belongs to the button's handler, while
  // this runs only at the end of the fade, after the dialog has been destroyed.
  FadeOut(dialog, [then](Node& gone) {
    gone.Destroy();
    then();
  });
}

// The handler gets the dialog itself as its argument, so one static function can serve dialogs of
// different kinds.
void BindButton(Node& dialog, std::string_view name, Delegate<Node&> onClick) {
  Util::AddButtonEvent(dialog.Find<Button>(name),
                       Callback(&dialog, [&dialog, onClick = std::move(onClick)] { onClick(dialog); }));
}

}  // namespace

void Alert::Show(const std::string& _msg, Action _onComplete) {
  Instance().onComplete = std::move(_onComplete);
  // The dialog sits in the `alert` slot, so OnClickAlert leaves isGrowth as it was.
  FadeIn(OpenMessage(_msg), OnClickAlert);
}

void Alert::ShowConfirm(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                        Action _onComplete1, Action _onComplete2) {
  Ask(OpenQuestion(PrefabManager::Instance().Alert(), _msg, _msg1, _msg2), std::move(_onComplete1),
      std::move(_onComplete2));
}

void Alert::ShowSpendingConfirm(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                                Action _onComplete1, Action _onComplete2) {
  ShowConfirm(_msg, _msg1, _msg2, std::move(_onComplete1), std::move(_onComplete2));
  // This must follow ShowConfirm, which has just put the new dialog in the slot. Set any earlier,
  // the flag would go to the previous dialog's button.
  Instance().alert->Find<Button>("Button1").spends = true;
}

// Differs from ShowConfirm only in the prefab, which therefore needs the same Frame/Text, Button1
// and Button2 nodes.
void Alert::ShowMovieUni(const std::string& _msg, const std::string& _msg1, const std::string& _msg2,
                         Action _onComplete1, Action _onComplete2) {
  Ask(OpenQuestion(PrefabManager::Instance().AlertMovieUni(), _msg, _msg1, _msg2), std::move(_onComplete1),
      std::move(_onComplete2));
}

Node& Alert::ShowError(const std::string& _msg, Action onClosed) {
  Node& dialog = OpenMessage(_msg);
  // The callback travels inside the click handler and never enters Instance().onComplete, so
  // closing the error cannot run or replace what another dialog has pending.
  FadeIn(dialog, [onClosed = std::move(onClosed)](Node& self) { CloseThen(self, onClosed); });
  return dialog;
}

Node& Alert::ShowErrorConfirm(const std::string& _msg, Action onYes, Action onNo) {
  Node& dialog = OpenQuestion(PrefabManager::Instance().Alert(), _msg, "はい", "いいえ");
  // Bound directly and not through Ask, whose handler would overwrite the pending callback with
  // the chosen one.
  BindButton(dialog, "Button1", [onYes = std::move(onYes)](Node& self) { CloseThen(self, onYes); });
  BindButton(dialog, "Button2", [onNo = std::move(onNo)](Node& self) { CloseThen(self, onNo); });
  return dialog;
}

void Alert::ShowGetGods(const JsonValue& _godsData, Action _onComplete) {
  const Portrait portrait(_godsData);
  // The name and the rare flag are read up here for the same reason as the portrait: OpenReward
  // already changes the game state and plays the sound.
  const std::string name = _godsData["name"].Text();
  const bool isRare = _godsData["rare"].Int() != 0;
  Node& dialog = OpenReward(PrefabManager::Instance().AlertGods(), Instance().godsAlert, std::move(_onComplete));
  SetText(dialog, "NameText", name);
  portrait.ShowIn(dialog);
  // Only a record whose "rare" is not 0 comes with a video offer. The call is made for the others
  // too, because it also hides the video button.
  OfferVideo(dialog, isRare);
}

void Alert::ShowGetUni(int _type, const std::string& _name, const std::string& _reward, const std::string& _description,
                       const std::string& _filename, Action _onComplete) {
  PrefabManager& prefabs = PrefabManager::Instance();
  // Type 1 takes AlertUni1 and type 2 AlertUni2; any other value, 0 included, falls back to
  // AlertUni0.
  const Prefab prefab = _type == 1 ? prefabs.AlertUni1() : _type == 2 ? prefabs.AlertUni2() : prefabs.AlertUni0();
  Node& dialog = OpenReward(prefab, Instance().uniAlert, std::move(_onComplete));
  SetText(dialog, "NameText", _name);
  SetText(dialog, "RewardText", fmt::format("報酬：{}えん", _reward));
  SetText(dialog, "DescriptionText", _description);
  dialog.Find<ImageLoader>("Shell/Image").Load(_filename + ".png");
  OfferVideo(dialog, true);
}

void Alert::ShowSeries(const std::vector<DataRow>& _datas, Action _onComplete) {
  Node& dialog = OpenReward(PrefabManager::Instance().AlertSeries(), Instance().uniAlert, std::move(_onComplete));
  // The first row names the series for the whole dialog, so the list must hold at least one row;
  // at(0) throws on an empty one.
  SetText(dialog, "SeriesText", GrowthInfo::Instance().seriesNames[_datas.at(0)["series"].Int()]);
  // Row i fills the nodes numbered i, so three rows use NameText0 to NameText2 and Shell0 to
  // Shell2. The prefab must have a pair of nodes for each row passed in.
  for (size_t i = 0; i < _datas.size(); ++i) {
    const DataRow& species = _datas[i];
    SetText(dialog, fmt::format("NameText{}", i), species["name"].Text());
    Node& shell = dialog.Find(fmt::format("Shell{}", i));
    shell.Get<RawImage>().texture = PrefabManager::Instance().GetUniShellTexture(species["type"].Int());
    shell.Find<ImageLoader>("Image").Load(species["filename"].Text() + ".png");
  }
}

void Alert::ShowGetMaterial(const std::string& _name, const std::string& _description, const std::string& _filename,
                            Action _onComplete) {
  Node& dialog = OpenReward(PrefabManager::Instance().AlertMaterial(), Instance().uniAlert, std::move(_onComplete));
  SetText(dialog, "NameText", _name);
  SetText(dialog, "DescriptionText", _description);
  dialog.Find<ImageLoader>("Image").Load(_filename);
  OfferVideo(dialog, true);
}

void Alert::ShowCallGods(const JsonValue& _godsData, Action _onComplete) {
  const Portrait portrait(_godsData);
  Instance().onComplete = std::move(_onComplete);
  // Growth pauses while the dialog is up. OnClickAlert resumes it, which depends on the dialog
  // being in the godsAlert slot.
  GrowthInfo::Instance().isGrowth = false;
  SocialSound::Instance().PlaySe("call");
  Node& dialog = Open(PrefabManager::Instance().AlertCallGods(), Instance().godsAlert);
  portrait.ShowIn(dialog);
  FadeIn(dialog, OnClickAlert);
}

void Alert::ShowUpgradeExtract(const JsonValue& _data, Action _onComplete) {
  const Portrait portrait(_data);
  const std::string name = _data["name"].Text();
  Instance().onComplete = std::move(_onComplete);
  SocialSound::Instance().PlaySe("exup");
  // Because it has a slot of its own, OnClickAlert does not touch isGrowth for this dialog, which
  // did not change it on opening either.
  Node& dialog = Open(PrefabManager::Instance().AlertExtract(), Instance().extractAlert);
  SetText(dialog, "NameText", name);
  portrait.ShowIn(dialog);
  FadeIn(dialog, OnClickAlert);
}

void Alert::ShowMsg(const Prefab& message, Action _onComplete) {
  Instance().onComplete = std::move(_onComplete);
  GrowthInfo::Instance().isGrowth = false;
  // AlertMsg is the frame and `message` its content, placed under the frame's Main node. No fade
  // is started and no button bound here.
  Instantiate(message, Open(PrefabManager::Instance().AlertMsg(), Instance().msgAlert).Find("Main"));
}

void Alert::ShowText(const std::string& _str, bool _isShort, Node* _parent) {
  PrefabManager& prefabs = PrefabManager::Instance();
  Node& toast = Instantiate(_isShort ? prefabs.AlertTextShort() : prefabs.AlertText(),
                            _parent ? *_parent : *SocialInfo::Instance().alertCanvas);
  Instance().msgAlert = toast;
  SetText(toast, "Text", _str);
}

// The slot is simply pointed at the new dialog. One opened earlier in the same slot is not
// destroyed, but it no longer matches when OnClickAlert compares.
Node& Alert::Open(const Prefab& prefab, Ref<Node>& slot) {
  slot = Instantiate(prefab, *SocialInfo::Instance().alertCanvas);
  return *slot;
}

// Uses the same prefab as the two-button questions, so both answer buttons have to be hidden and
// the tap hint shown. The fade is left to the caller, which decides what a tap does.
Node& Alert::OpenMessage(const std::string& _msg) {
  Node& dialog = Open(PrefabManager::Instance().Alert(), Instance().alert);
  dialog.Find("Button1").SetActive(false);
  dialog.Find("Button2").SetActive(false);
  dialog.Find("TapHint").SetActive(true);
  SetText(dialog, "Frame/Text", _msg);
  return dialog;
}

Node& Alert::OpenQuestion(const Prefab& prefab, const std::string& _msg, const std::string& _msg1,
                          const std::string& _msg2) {
  Node& dialog = Open(prefab, Instance().alert);
  SetText(dialog, "Frame/Text", _msg);
  SetText(dialog, "Button1/Text", _msg1);
  SetText(dialog, "Button2/Text", _msg2);
  // No click action is passed, so the dialog's plain Button stays unbound and only the two answers
  // can close it.
  FadeIn(dialog);
  return dialog;
}

// Each button holds its own answer. Neither becomes the pending callback until
// OnClickConfirmButton puts it there.
void Alert::Ask(Node& dialog, Action onComplete1, Action onComplete2) {
  BindButton(dialog, "Button1",
             [onComplete1 = std::move(onComplete1)](Node& self) { OnClickConfirmButton(self, onComplete1); });
  BindButton(dialog, "Button2",
             [onComplete2 = std::move(onComplete2)](Node& self) { OnClickConfirmButton(self, onComplete2); });
}

// Sets up what the reward dialogs share; the caller then fills in the contents. OnClickAlert2 is
// the counterpart that undoes both GrowthInfo flags, so a reward dialog closed in another way must
// see to theWorld itself.
Node& Alert::OpenReward(const Prefab& prefab, Ref<Node>& slot, Action _onComplete) {
  Node& dialog = Open(prefab, slot);
  Instance().onComplete = std::move(_onComplete);
  GrowthInfo::Instance().isGrowth = false;
  GrowthInfo::Instance().theWorld = true;
  SocialSound::Instance().PlaySe("get");
  FadeIn(dialog, OnClickAlert2);
  return dialog;
}

void Alert::OfferVideo(Node& dialog, bool isOffered) {
  if (isOffered) ShowText("動画を観て、乙姫様ゲットできるかも!?", false, &dialog);
  // Must come after OpenReward has stored the callback, because SetAdsButton receives it by value
  // and keeps its own copy for the time after the video.
  dialog.Get<AlertGods>().SetAdsButton(isOffered, OnClickAds, dialog, Instance().onComplete);
}

/// The closing button comes alive only at the end of the fade, so that a harvesting finger does not close the dialog.
void Alert::FadeIn(Node& dialog, Delegate<Node&> onClick) {
  PageManager::Instance().FadeIn(dialog, kFadeFrames, Callback(&dialog, [&dialog, onClick = std::move(onClick)] {
                                   OnCompleteShow(dialog, onClick);
                                 }));
}

void Alert::OnCompleteShow(Node& dialog, const Delegate<Node&>& onClick) {
  // Questions fade in without an action, and their Button is left alone.
  if (onClick) BindButton(dialog, "Button", onClick);
}

void Alert::OnClickAlert(Node& dialog) {
  // Only dialogs in these two slots resume growth. A plain message or an extract dialog never
  // paused it, so closing one must not switch it on.
  if (Instance().godsAlert == &dialog || Instance().uniAlert == &dialog) GrowthInfo::Instance().isGrowth = true;
  FadeOut(dialog, OnCompleteFadeOut);
}

// Both flags are restored at the tap, not at the end of the fade, so they are already back when
// the pending callback runs.
void Alert::OnClickAlert2(Node& dialog) {
  GrowthInfo::Instance().isGrowth = true;
  GrowthInfo::Instance().theWorld = false;
  FadeOut(dialog, OnCompleteFadeOut2);
}

void Alert::OnClickAds(Node& dialog) {
  // The offer holds a copy of this callback and runs it once the video is over. Left in place, it
  // would run here as well, at the end of the fade.
  Instance().onComplete = nullptr;
  // OnClickAlert, unlike OnClickAlert2, does not clear theWorld, so it stays set from the dialog
  // into the video.
  OnClickAlert(dialog);
}

void Alert::OnClickConfirmButton(Node& dialog, const Action& chosen) {
  // Replaces whatever was pending, so only the answer that was pressed runs after the fade.
  Instance().onComplete = chosen;
  FadeOut(dialog, OnCompleteFadeOut);
}

void Alert::OnCompleteFadeOut(Node& dialog) {
  dialog.Destroy();
  // Cleared first: the callback may open the next dialog, with a callback of its own.
  CallOnce(Instance().onComplete);
}

// Closes exactly as OnCompleteFadeOut does, and logs beforehand if a callback is about to run.
void Alert::OnCompleteFadeOut2(Node& dialog) {
  if (Instance().onComplete) Log("Exist");
  OnCompleteFadeOut(dialog);
}

}  // namespace urchin
