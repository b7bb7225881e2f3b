#pragma once

#include "collection/CollectionMenu.h"

namespace urchin {

/// The home screen's sea-urchin menu: parties, training, auras and the two books.
class UniPage : public CollectionMenu {
 public:
  static void Bind(Binder<UniPage>& bind);

  void Init(Action _onReturn);

 private:
  void OnClickTrainingButton();
  void OnClickEquipmentButton();
  void OnClickBookButton();
  void OnClickItemBookButton();
  void OnReturnFromTraining();
  void ShowBadge();

  Ref<Node> traningButton;
};

}  // namespace urchin
