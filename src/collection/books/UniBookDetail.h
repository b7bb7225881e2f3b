#pragma once

#include <string>
#include <vector>

#include "collection/books/BookCard.h"
#include "framework/data/DataRow.h"

namespace urchin {

class QlSwipe;

/// The card of one species, with a picture of each stage that the player has brought it to.
class UniBookDetail : public BookCard {
 public:
  static void Bind(Binder<UniBookDetail>& bind);

  /// `_uniData` is a row of BaseUni. The opener fades the card in.
  void Init(const DataRow& _uniData, int _rank, Action _onReturn);

 private:
  void ShowStars(int type);
  void ShowStages(const std::string& filename, int rank);

  Ref<ImageLoader> image2;
  Ref<ImageLoader> image3;
  Ref<RawImage> emblem;
  Ref<RawImage> shell;
  Ref<Text> countText;
  Ref<Text> rewardText;
  Ref<QlSwipe> swipe;
  Ref<Node> swipeMain;
  Ref<Node> leftButton;
  Ref<Node> rightButton;
  std::vector<Ref<Node>> stars;
};

}  // namespace urchin
