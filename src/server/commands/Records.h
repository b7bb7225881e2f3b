#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/commands/Command.h"

// The records that more than one area sends, as docs/protocol.md gives them.
namespace urchin::server {

/// "name", "description" and "filename", with the id under `idKey`.
Json ThingRecord(const Thing& thing, const char* idKey);
Json GoodRecord(const Content& content, const Good& good);

Json ExtractRecord(const Extract& extract);
Json NextExtractRecord(const Content& content, int grade);
Json GodRecord(const God& god);
Json BossRecord(const Boss& boss);
Json SummonRecord(const Summon& summon);
/// An aura as the gacha shows it: unused and nobody's.
Json AuraRecord(const Aura& aura);
Json AuraRecord(const Content& content, const OwnedAura& aura);
Json ItemRecord(const Thing& item, int count);
/// `auras` are all of the player's; the record shows the one this urchin wears.
Json UniRecord(const Content& content, const OwnedUni& uni, const std::vector<OwnedAura>& auras);

Json CommentList(const Lines& lines);
Json SeriesList(const Content& content);
Json NewsList(const Content& content);
/// "summons" and "auras": all that the gacha can give.
Json GachaLineUp(const Content& content);

Json OwnedUniList(const Content& content, const PlayerStore& player);
Json OwnedAuraList(const Content& content, const PlayerStore& player);
Json OwnedSummonList(const Content& content, const PlayerStore& player);
Json OwnedItemList(const Content& content, const PlayerStore& player);

}  // namespace urchin::server
