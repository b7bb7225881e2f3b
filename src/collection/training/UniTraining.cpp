/*
 * Fetches the sea urchins, lists them in a grid and opens the training card for the one that is
 * clicked. The card writes into the same record that unisData holds, so on return the cell is
 * drawn again from there without a new request. Every record gets one cell, so one index serves
 * both.
 */
#include "collection/training/UniTraining.h"

#include "collection/Cells.h"
#include "collection/training/UniTrainingDetail.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

void FillCell(Node& cell, const UniRecord& uni) {
  FillUniCell(cell, uni);
  // Rank, level and harvest are read from the record at each call, as the card may have changed
  // them.
  cell.Find("Reached").SetActive(
      GrowthInfo::Instance().CanLevelUp(uni["rank"].Int(), uni["level"].Int(), uni["harvest"].Int()));
}

}  // namespace

URCHIN_COMPONENT(UniTraining);

void UniTraining::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("user/get_unis", Callback(this, &UniTraining::OnSuccessGetUnis), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void UniTraining::OnSuccessGetUnis(const JsonValue& result) {
  unisData = result["unis"];
  for (int i = 0; i < unisData.Count(); ++i) {
    const UniRecord uni = unisData[i];
    Node& cell = scroll->Add(PrefabManager::UniTrainingList(), Callback(this, &UniTraining::OnClickUni, i));
    pictures.Add(cell.Find<ImageLoader>("Mask/Image"), UniIconOf(uni), [](RawImage& icon) { icon.SetNativeSize(); });
    FillCell(cell, uni);
  }
  pictures.Start();
}

void UniTraining::OnClickUni(int index) {
  OpenCard<UniTrainingDetail>(PrefabManager::UniTrainingDetail())
      .Init(unisData[index], Callback(this, &UniTraining::OnReturnFromDetail, index), /*_reload=*/false);
}

void UniTraining::OnReturnFromDetail(int index) {
  Node& cell = scroll->Cell(index);
  // An evolution may have changed the picture, so it is loaded again.
  cell.Find<ImageLoader>("Mask/Image").Load(UniIconOf(unisData[index]));
  FillCell(cell, unisData[index]);
}

void UniTraining::OnClickReturnButton() {
  GrowthInfo::Instance().checkUni();
  GridPage::OnClickReturnButton();
}

}  // namespace urchin
