/*
 * Gives each built-in resource a getter that loads it when called. Paths that vary with an
 * argument or a random draw are put together in the .cpp, while the fixed ones stand inline here.
 * Both kinds end in one of three private loaders, which forward to the shared Resources object, so
 * the static getters need no instance of the class. The growth-stage templates and the touch
 * effect work differently: Bind ties them to fields of the component, and they are read through
 * the instance.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/shell/SceneSingleton.h"

namespace urchin {

/// The catalogue of the built-in templates, pictures and sounds, so that no screen spells a resource path.
/// It caches nothing; a path that holds nothing gives an empty handle.
class PrefabManager : public SceneSingleton<PrefabManager> {
 public:
  // Covers just the four fields that hold templates. A getter with a fixed path needs no entry
  // here, but a new template field does.
  static void Bind(Binder<PrefabManager>& bind);

  /// Frees the loaded resources that nothing holds any more.
  static void dispose() { Resources::Instance().UnloadUnused(); }
  /// The catalogue has nothing to configure.
  static void Config() {}

  // The field's sea urchin at its three growth stages, by its type. These throw for an unknown type.
  Prefab Shell1Prefab(int type) const { return shell1Prefabs.at(type); }
  // The index is unsigned, so a negative type turns into a huge one and throws std::out_of_range
  // like one that is too large. With three templates in the list, types 0 to 2 work, while 3 and
  // -1 throw.
  Prefab Shell2Prefab(int type) const { return shell2Prefabs.at(type); }
  // Each stage has a list of its own, so a type works through all its growth only if all three
  // lists have an entry at that index.
  Prefab UniMainPrefab(int type) const { return uniMainPrefabs.at(type); }

  // By attribute. Each has a fall-back for values outside 0 to 4; that of the two deck pictures is the empty slot.
  static Picture GetUniAttributeFrame(int attribute);
  // Frame, back and icon share the fall-back 04, so an unknown attribute such as 7 still gives
  // three pictures with the same number.
  static Picture GetUniAttributeBack(int attribute);
  static Picture GetUniAttributeIcon(int attribute);
  // Here a value outside the range is a normal input: -1 gives "DeckFrameEmpty", while 0 gives
  // "DeckFrame00". A caller must not turn an empty slot into 0 first, or it would show as
  // attribute 0.
  static Picture GetUniAttributeDeckFrame(int attribute);
  static Picture GetUniAttributeDeckBack(int attribute);
  // From here to GetSummonAtack the fall-back is 00, so an unknown attribute looks just like
  // attribute 0 and nothing on the screen tells them apart.
  static Picture GetUniAttributeHp(int attribute);
  static Picture GetBossAttributeHp(int attribute);
  static Prefab GetUniBulletEffect(int attribute);
  static Prefab GetUniBulletParEffect(int attribute);
  // The path ends in "UniBurst/Burst" and the number, without the "Par" that the bullet variant
  // above has in its file name.
  static Prefab GetUniBurstParEffect(int attribute);
  static Prefab GetSummonAtack(int attribute);

  // By kind. An unknown kind counts as the first.
  static Prefab GetEnemyPrefab(int type);
  // Shell and emblem numbers are not padded: type 2 gives "Shell2", whereas the attribute pictures
  // would say "02". New pictures must follow the pattern of their own family.
  static Picture GetUniShellTexture(int type);
  static Picture GetUniEmblem(int type);
  static Picture GetBossSelect(int type);
  // The text is compared exactly, capitals included. "daily" and "total" have their own lists; any
  // other text, "Daily" among them, gets the "Begginer" one.
  static Prefab GetQuestList(std::string_view type);
  // Goes through the same name lookup as GetQuestList, so a screen that passes one type to both
  // gets a header and a list that match.
  static Picture GetQuestListHeader(std::string_view type);
  // The argument is ignored: every series gets the same ending.
  static Prefab Ending(int /*series*/) { return LoadPrefab("Prefabs/Start/Ending/Ending15"); }

  // Drawn afresh at every call.
  /// The god's picture and the effect picture that goes with it.
  static std::array<Picture, 2> GodImage();
  // Draws among the God01 pictures only and does not know what GodImage drew, so it can follow a
  // God02 picture with a God01 one.
  static Picture GodDamageImage();
  // Two calls may disagree. A screen that needs the same picture in two places must keep the first
  // result.
  static Picture Otohime();
  static Prefab EnemyTapEffect();

  // A single fixed picture, outside the attribute and type families, so it needs no range check.
  static Picture AdUni() { return LoadPicture("Images/Uni/uni_ex001"); }

  // The home screen and its menus.
  static Prefab WorkingOfGod() { return LoadPrefab("Prefabs/Growth/WorkingOfGod"); }
  // The getter only loads the template; placing a copy in the scene is left to the caller, here
  // and in the getters that follow.
  static Prefab SummonPage() { return LoadPrefab("Prefabs/Growth/Summon/SummonPage"); }
  static Prefab SummonBook() { return LoadPrefab("Prefabs/Growth/Summon/SummonBook"); }
  static Prefab SummonDetail() { return LoadPrefab("Prefabs/Growth/Summon/SummonDetail"); }
  static Prefab SummonList() { return LoadPrefab("Prefabs/Growth/Summon/SummonList"); }
  static Prefab ExPage() { return LoadPrefab("Prefabs/Growth/Ex/ExPage"); }
  static Prefab ExUpgrade() { return LoadPrefab("Prefabs/Growth/Ex/ExUpgrade"); }
  // Shares the Ex folder with ExPage and ExUpgrade, so moving that folder affects four getters,
  // not just the two whose names begin with "Ex" and a capital.
  static Prefab ExtractBook() { return LoadPrefab("Prefabs/Growth/Ex/ExtractBook"); }
  static Prefab ExtractBookList() { return LoadPrefab("Prefabs/Growth/Ex/ExtractBookList"); }
  static Prefab GodPage() { return LoadPrefab("Prefabs/Growth/God/GodPage"); }
  static Prefab GodGods() { return LoadPrefab("Prefabs/Growth/God/GodGods"); }
  static Prefab GodGodsList() { return LoadPrefab("Prefabs/Growth/God/GodGodsList"); }
  // Not the same template as RareStarIcon, which comes from the Etc folder; a change to one leaves
  // the other as it is.
  static Prefab GodGodsRareStar() { return LoadPrefab("Prefabs/Growth/God/GodGodsRareStar"); }
  static Prefab GodKami() { return LoadPrefab("Prefabs/Growth/God/GodKami"); }
  static Prefab UniPage() { return LoadPrefab("Prefabs/Growth/Uni/UniPage"); }
  static Prefab UniTraining() { return LoadPrefab("Prefabs/Growth/Uni/Training/UniTraining"); }
  static Prefab UniTrainingUnit() { return LoadPrefab("Prefabs/Growth/Uni/Training/UniTrainingUnit"); }
  static Prefab UniTrainingList() { return LoadPrefab("Prefabs/Growth/Uni/Training/UniTrainingList"); }
  static Prefab UniTrainingDetail() { return LoadPrefab("Prefabs/Growth/Uni/Training/UniTrainingDetail"); }
  static Prefab UniTrainingEvolveConfirm() {
    return LoadPrefab("Prefabs/Growth/Uni/Training/UniTrainingEvolveConfirm");
  }
  // Lies in the Training folder although its name lacks the "UniTraining" that its neighbours
  // carry.
  static Prefab EvoTextAnimation() { return LoadPrefab("Prefabs/Growth/Uni/Training/EvoTextAnimation"); }
  static Prefab UniBook() { return LoadPrefab("Prefabs/Growth/Uni/Book/UniBook"); }
  static Prefab UniBookList() { return LoadPrefab("Prefabs/Growth/Uni/Book/UniBookList"); }
  static Prefab UniBookListComp() { return LoadPrefab("Prefabs/Growth/Uni/Book/UniBookListComp"); }
  static Prefab UniBookDetail() { return LoadPrefab("Prefabs/Growth/Uni/Book/UniBookDetail"); }
  static Prefab UniDeck() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeck"); }
  static Prefab UniDeckList() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckList"); }
  static Prefab UniDeckSelect() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckSelect"); }
  static Prefab UniDeckSelectList() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckSelectList"); }
  static Prefab UniDeckAuraUnit() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckAuraUnit"); }
  static Prefab UniDeckAuraList() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckAuraList"); }
  // Nothing here chooses between this and UniDeckAuraList. The caller has to see that there is
  // nothing to list and ask for this one.
  static Prefab UniDeckAuraListEmpty() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckAuraListEmpty"); }
  static Prefab UniDeckItem() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckItem"); }
  static Prefab UniDeckItemList() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckItemList"); }
  // Belongs to the deck folder and is separate from the SummonPage family, which has its own list
  // template.
  static Prefab UniDeckSummon() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckSummon"); }
  static Prefab UniDeckSummonList() { return LoadPrefab("Prefabs/Growth/Uni/Deck/UniDeckSummonList"); }
  static Prefab UniAura() { return LoadPrefab("Prefabs/Growth/Uni/Aura/UniAura"); }
  static Prefab UniAuraList() { return LoadPrefab("Prefabs/Growth/Uni/Aura/UniAuraList"); }
  static Prefab UniAuraDetail() { return LoadPrefab("Prefabs/Growth/Uni/Aura/UniAuraDetail"); }
  static Prefab UniItemBook() { return LoadPrefab("Prefabs/Growth/Uni/ItemBook/UniItemBook"); }
  static Prefab UniItemBookDetail() { return LoadPrefab("Prefabs/Growth/Uni/ItemBook/UniItemBookDetail"); }
  static Prefab UniItemBookList() { return LoadPrefab("Prefabs/Growth/Uni/ItemBook/UniItemBookList"); }
  static Prefab QuestPage() { return LoadPrefab("Prefabs/Growth/Quest/QuestPage"); }
  // Always the same template. The lists that depend on a quest type come from GetQuestList, which
  // for "daily" loads "QuestDailyList" from this same folder.
  static Prefab QuestList() { return LoadPrefab("Prefabs/Growth/Quest/QuestList"); }
  static Prefab PresentBox() { return LoadPrefab("Prefabs/Growth/Present/PresentBox"); }
  static Prefab PresentBoxList() { return LoadPrefab("Prefabs/Growth/Present/PresentBoxList"); }
  static Prefab LoginBonus() { return LoadPrefab("Prefabs/Growth/LoginBonus/LoginBonus"); }
  static Prefab LoginBonusRoulette() { return LoadPrefab("Prefabs/Growth/LoginBonus/LoginBonusRoulette"); }
  // Unlike the other getters that start with "Alert", this one reads from the LoginBonus folder,
  // not from Prefabs/Alert.
  static Prefab AlertLogin() { return LoadPrefab("Prefabs/Growth/LoginBonus/AlertLogin"); }
  static Prefab Maturi() { return LoadPrefab("Prefabs/Growth/Maturi/Maturi"); }

  // The boss screen.
  static Prefab BossTop() { return LoadPrefab("Prefabs/Boss/BossTop"); }
  static Prefab BossTopList() { return LoadPrefab("Prefabs/Boss/BossTopList"); }
  static Prefab BossBook() { return LoadPrefab("Prefabs/Boss/BossBook"); }
  static Prefab BossBookDetail() { return LoadPrefab("Prefabs/Boss/BossBookDetail"); }
  static Prefab BossBattle() { return LoadPrefab("Prefabs/Boss/BossBattle"); }
  static Prefab BossBattleEnd() { return LoadPrefab("Prefabs/Boss/BossBattleEnd"); }
  static Prefab BossBattleAura() { return LoadPrefab("Prefabs/Boss/BossBattleAura"); }
  static Prefab BossSelectDeck() { return LoadPrefab("Prefabs/Boss/BossSelectDeck"); }
  static Prefab BossSelectDeckList() { return LoadPrefab("Prefabs/Boss/BossSelectDeckList"); }
  // The Boss and Battle templates lie side by side in one folder, so a new one needs a file name
  // that is unique across both groups.
  static Prefab BattleUniDead() { return LoadPrefab("Prefabs/Boss/BattleUniDead"); }
  static Prefab BattleBossAtk() { return LoadPrefab("Prefabs/Boss/BattleBossAtk"); }
  static Prefab BossAppear() { return LoadPrefab("Prefabs/Boss/BossAppear"); }
  // Winning and losing have a getter each, and the caller decides which result to show.
  static Prefab BattleWinAnimation() { return LoadPrefab("Prefabs/Boss/BattleWinAnimation"); }
  static Prefab BattleLoseAnimation() { return LoadPrefab("Prefabs/Boss/BattleLoseAnimation"); }
  static Prefab BattleGod() { return LoadPrefab("Prefabs/Boss/BattleGod"); }
  static Prefab BossDeadText() { return LoadPrefab("Prefabs/Boss/BossDeadText"); }
  static Prefab DefeatBonus() { return LoadPrefab("Prefabs/Boss/DefeatBonus"); }

  // Heaven and the shop.
  static Prefab ShopPage() { return LoadPrefab("Prefabs/Heaven/Shop/ShopPage"); }
  static Prefab GachaInfo() { return LoadPrefab("Prefabs/Heaven/Shop/GachaInfo"); }
  static Prefab ShopGacha() { return LoadPrefab("Prefabs/Heaven/Shop/ShopGacha"); }
  static Prefab GachaItem() { return LoadPrefab("Prefabs/Heaven/Shop/GachaItem"); }
  static Prefab GachaAnimation() { return LoadPrefab("Prefabs/Heaven/Shop/GachaAnimation"); }
  static Prefab GachaResult() { return LoadPrefab("Prefabs/Heaven/Shop/GachaResult"); }
  // A template of its own beside GachaResult. Neither getter takes a number of draws, so the
  // caller picks the one that suits.
  static Prefab GachaResult10() { return LoadPrefab("Prefabs/Heaven/Shop/GachaResult10"); }
  static Prefab GachaProbability() { return LoadPrefab("Prefabs/Heaven/Shop/GachaProbability"); }
  static Prefab ShopItemShop() { return LoadPrefab("Prefabs/Heaven/Shop/ShopItemShop"); }
  static Prefab ShopItemShopList() { return LoadPrefab("Prefabs/Heaven/Shop/ShopItemShopList"); }
  static Prefab ShopPayment() { return LoadPrefab("Prefabs/Heaven/Shop/ShopPayment"); }
  static Prefab ShopPaymentList() { return LoadPrefab("Prefabs/Heaven/Shop/ShopPaymentList"); }
  // The two rule pages are loaded from the Shop folder, like the payment templates above them.
  static Prefab PaymentRule() { return LoadPrefab("Prefabs/Heaven/Shop/PaymentRule"); }
  static Prefab ServiceRule() { return LoadPrefab("Prefabs/Heaven/Shop/ServiceRule"); }
  static Prefab SharePage() { return LoadPrefab("Prefabs/Heaven/Share/SharePage"); }
  static Prefab LabPage() { return LoadPrefab("Prefabs/Heaven/Lab/LabPage"); }
  // News, staff and help are all kept in the Lab folder. The getters from here to HelpContentList
  // share that prefix, though their names do not show it.
  static Prefab News() { return LoadPrefab("Prefabs/Heaven/Lab/News"); }
  static Prefab NewsList() { return LoadPrefab("Prefabs/Heaven/Lab/NewsList"); }
  static Prefab NewsContent() { return LoadPrefab("Prefabs/Heaven/Lab/NewsContent"); }
  static Prefab NewsContentText() { return LoadPrefab("Prefabs/Heaven/Lab/NewsContentText"); }
  static Prefab NewsContentImage() { return LoadPrefab("Prefabs/Heaven/Lab/NewsContentImage"); }
  static Prefab Staff() { return LoadPrefab("Prefabs/Heaven/Lab/Staff"); }
  static Prefab Help() { return LoadPrefab("Prefabs/Heaven/Lab/Help"); }
  static Prefab HelpList() { return LoadPrefab("Prefabs/Heaven/Lab/HelpList"); }
  static Prefab HelpContent() { return LoadPrefab("Prefabs/Heaven/Lab/HelpContent"); }
  static Prefab HelpContentList() { return LoadPrefab("Prefabs/Heaven/Lab/HelpContentList"); }
  static Prefab TradePage() { return LoadPrefab("Prefabs/Heaven/Trade/TradePage"); }
  static Prefab TradeList() { return LoadPrefab("Prefabs/Heaven/Trade/TradeList"); }

  // Stories, dialogs, field objects, battle effects and shared pieces.
  static Prefab Opening() { return LoadPrefab("Prefabs/Start/Opening"); }
  // The opening and the story share the Start folder with the template that Ending loads from a
  // subfolder.
  static Prefab Story() { return LoadPrefab("Prefabs/Start/Story"); }
  static Prefab Alert() { return LoadPrefab("Prefabs/Alert/Alert"); }
  static Prefab AlertGods() { return LoadPrefab("Prefabs/Alert/AlertGods"); }
  static Prefab AlertCallGods() { return LoadPrefab("Prefabs/Alert/AlertCallGods"); }
  static Prefab AlertExtract() { return LoadPrefab("Prefabs/Alert/AlertExtract"); }
  // The digit is part of the name and not an argument, so there is no range check and no fall-back
  // here. A further variant needs its own getter.
  static Prefab AlertUni0() { return LoadPrefab("Prefabs/Alert/AlertUni0"); }
  static Prefab AlertUni1() { return LoadPrefab("Prefabs/Alert/AlertUni1"); }
  static Prefab AlertUni2() { return LoadPrefab("Prefabs/Alert/AlertUni2"); }
  static Prefab AlertSeries() { return LoadPrefab("Prefabs/Alert/AlertSeries"); }
  static Prefab AlertMaterial() { return LoadPrefab("Prefabs/Alert/AlertMaterial"); }
  static Prefab AlertMsg() { return LoadPrefab("Prefabs/Alert/AlertMsg"); }
  static Prefab AlertText() { return LoadPrefab("Prefabs/Alert/AlertText"); }
  static Prefab AlertTextShort() { return LoadPrefab("Prefabs/Alert/AlertTextShort"); }
  static Prefab AlertMovieUni() { return LoadPrefab("Prefabs/Alert/AlertMovieUni"); }
  // This and the next one lie in the Msg subfolder, and their file names drop the "Alert", so the
  // path cannot be told from the getter's name.
  static Prefab AlertMsgKami() { return LoadPrefab("Prefabs/Alert/Msg/MsgKami"); }
  static Prefab AlertMsgUniLevelup() { return LoadPrefab("Prefabs/Alert/Msg/MsgUniLevelup"); }
  // One template for every case; GetEnemyPrefab is the one that picks by type, from the Enemies
  // subfolder.
  static Prefab Enemy() { return LoadPrefab("Prefabs/Enemy/Enemy"); }
  static Prefab Material() { return LoadPrefab("Prefabs/Material/Material"); }
  // The plain bullet, without an attribute. The attribute versions lie one level deeper, in
  // UniBullet, and come from GetUniBulletEffect and GetUniBulletParEffect.
  static Prefab BulletEffect() { return LoadPrefab("Prefabs/Effect/Bullet/Bullet"); }
  static Prefab BulletParEffect() { return LoadPrefab("Prefabs/Effect/Bullet/BulletPar"); }
  static Prefab BurstEffect() { return LoadPrefab("Prefabs/Effect/Burst/Burst"); }
  static Prefab SummonBurstEffect() { return LoadPrefab("Prefabs/Effect/Burst/SummonBurst/SummonBurst"); }
  // Easily confused with HealEffect: this loads "Heal/Heal" and that one "Damage/Heal". The file
  // names are equal, so only the folder tells the two templates apart.
  static Prefab HealParEffect() { return LoadPrefab("Prefabs/Effect/Heal/Heal"); }
  static Prefab DamageEffect() { return LoadPrefab("Prefabs/Effect/Damage/Damage"); }
  static Prefab UniDamageEffect() { return LoadPrefab("Prefabs/Effect/Damage/UniDamage"); }
  static Prefab HealEffect() { return LoadPrefab("Prefabs/Effect/Damage/Heal"); }
  static Prefab MamushiEffect() { return LoadPrefab("Prefabs/Effect/Mamushi/MamushiEffect"); }
  // The path is spelled differently from the getter, and it is the path that has to match the
  // resource.
  static Prefab StarAnimatin() { return LoadPrefab("Prefabs/Etc/StarAnimation"); }
  static Prefab RareStarIcon() { return LoadPrefab("Prefabs/Etc/RareStarIcon"); }
  static Prefab Maintenance() { return LoadPrefab("Prefabs/Etc/Maintenance"); }

  // Sound effects.
  static Sound SeButton() { return LoadSound("Sounds/SE/Button"); }
  // Like its neighbours, this returns a handle and plays nothing.
  static Sound SeGrowth() { return LoadSound("Sounds/SE/Growth"); }
  static Sound SeHarvest() { return LoadSound("Sounds/SE/Harvest"); }
  static Sound SeSplay() { return LoadSound("Sounds/SE/Splay"); }
  static Sound SeGet() { return LoadSound("Sounds/SE/Get"); }
  static Sound SeCallGods() { return LoadSound("Sounds/SE/CallGods"); }
  static Sound SeKami() { return LoadSound("Sounds/SE/Kami"); }
  static Sound SeExtractUp() { return LoadSound("Sounds/SE/ExtractUp"); }
  static Sound SeExtractTouch() { return LoadSound("Sounds/SE/ExtractTouch"); }
  static Sound SeKirakira() { return LoadSound("Sounds/SE/Kirakira"); }
  // The five attack sounds are separate getters with no draw among them, unlike EnemyTapEffect. A
  // caller that wants variety must choose one itself.
  static Sound SeAtack1() { return LoadSound("Sounds/SE/Atack1"); }
  static Sound SeAtack2() { return LoadSound("Sounds/SE/Atack2"); }
  static Sound SeAtack3() { return LoadSound("Sounds/SE/Atack3"); }
  static Sound SeAtack4() { return LoadSound("Sounds/SE/Atack4"); }
  static Sound SeAtack5() { return LoadSound("Sounds/SE/Atack5"); }
  static Sound SeDefeat() { return LoadSound("Sounds/SE/Defeat"); }
  static Sound SePage() { return LoadSound("Sounds/SE/Page"); }
  static Sound SeShowEnemy() { return LoadSound("Sounds/SE/ShowEnemy"); }
  static Sound SeRoulette() { return LoadSound("Sounds/SE/Roulette"); }
  static Sound SeGasagoso() { return LoadSound("Sounds/SE/Gasagoso"); }
  static Sound SeThrow() { return LoadSound("Sounds/SE/Throw"); }
  static Sound SeHaoto() { return LoadSound("Sounds/SE/Haoto"); }
  static Sound SeEvoat() { return LoadSound("Sounds/SE/Evoat"); }
  static Sound SeFadeout() { return LoadSound("Sounds/SE/Fadeout"); }
  static Sound SeLevelup() { return LoadSound("Sounds/SE/Levelup"); }
  static Sound SeGacha() { return LoadSound("Sounds/SE/Gacha"); }
  static Sound SeGacha2() { return LoadSound("Sounds/SE/Gacha2"); }
  static Sound SeAppear() { return LoadSound("Sounds/SE/Appear"); }
  static Sound SeFailed() { return LoadSound("Sounds/SE/Failed"); }
  static Sound SeHit() { return LoadSound("Sounds/SE/Hit"); }
  static Sound SeUniHit() { return LoadSound("Sounds/SE/UniHit"); }
  static Sound SeHeal() { return LoadSound("Sounds/SE/Heal"); }
  // Nothing in this class links an attribute number to the sounds from Fire to Darkness, so
  // whoever plays them by attribute has to keep that mapping.
  static Sound SeFire() { return LoadSound("Sounds/SE/Fire"); }
  static Sound SeWater() { return LoadSound("Sounds/SE/Water"); }
  static Sound SeThunder() { return LoadSound("Sounds/SE/Thunder"); }
  static Sound SeLight() { return LoadSound("Sounds/SE/Light"); }
  static Sound SeDarkness() { return LoadSound("Sounds/SE/Darkness"); }
  static Sound SeBossAtack() { return LoadSound("Sounds/SE/BossAtack"); }
  static Sound SeBossDead() { return LoadSound("Sounds/SE/BossDead"); }

  // Music.
  static Sound BgmTop() { return LoadSound("Sounds/BGM/Top"); }
  // Music goes through the same loader as the effects and differs only in its folder. Looping or
  // fading is not set up here.
  static Sound BgmMain() { return LoadSound("Sounds/BGM/Main"); }
  static Sound BgmEnemy() { return LoadSound("Sounds/BGM/Enemy"); }
  static Sound BgmMaturi() { return LoadSound("Sounds/BGM/Maturi"); }
  static Sound BgmBoss() { return LoadSound("Sounds/BGM/Boss"); }
  static Sound BgmBossSelect() { return LoadSound("Sounds/BGM/BossSelect"); }
  static Sound BgmWon() { return LoadSound("Sounds/BGM/Won"); }
  static Sound BgmLost() { return LoadSound("Sounds/BGM/Lost"); }
  static Sound BgmHeaven() { return LoadSound("Sounds/BGM/Heaven"); }
  static Sound BgmShop() { return LoadSound("Sounds/BGM/Shop"); }
  static Sound BgmStory() { return LoadSound("Sounds/BGM/Story"); }
  static Sound BgmMamushi() { return LoadSound("Sounds/BGM/Mamushi"); }

  // Public and writable, so an assignment changes the effect for everyone who reads it afterwards.
  Prefab touchEffectPrefab;

 private:
  // TakeCharge comes from the base class. Only the four bound fields depend on the instance; the
  // static getters do not wait for this call.
  void OnCreate() override { TakeCharge(); }

  // Several callers pass a string that fmt::format has just built and that dies at the end of
  // their return statement, so a loader must not keep the view beyond the call.
  static Prefab LoadPrefab(std::string_view path) { return Resources::Instance().LoadPrefab(path); }
  static Picture LoadPicture(std::string_view path) { return Resources::Instance().LoadPicture(path); }
  static Sound LoadSound(std::string_view path) { return Resources::Instance().LoadSound(path); }

  // Indexed by the sea urchin's type, so the order of the entries matters: reordering them gives
  // existing types another look. The same holds for the two lists below.
  std::vector<Prefab> shell1Prefabs;
  std::vector<Prefab> shell2Prefabs;
  std::vector<Prefab> uniMainPrefabs;
};

}  // namespace urchin
