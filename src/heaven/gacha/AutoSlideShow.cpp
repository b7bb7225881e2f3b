/*
 * Turns a cyclic list of pages through the left, main and right slots, on a frame counter or by
 * hand. Move hands the pages to their new slots and shifts the slots the other way; CarouselSlot
 * then slides them back.
 */
#include "heaven/gacha/AutoSlideShow.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(AutoSlideShow);

void AutoSlideShow::Bind(Binder<AutoSlideShow>& bind) {
  bind.Field("main", &AutoSlideShow::main)
      .Field("left", &AutoSlideShow::left)
      .Field("right", &AutoSlideShow::right)
      .Field("delay", &AutoSlideShow::delay)
      .Field("way", &AutoSlideShow::way);
}

void AutoSlideShow::Init(std::vector<Ref<Node>> _list, PageChange _onChangePage) {
  // The pages belong to the slide show, so a second Init destroys the earlier ones.
  for (const Ref<Node>& earlier : list) earlier->Destroy();
  list = std::move(_list);
  onChangePage = std::move(_onChangePage);
  pageAll = static_cast<int>(list.size());
  page = 0;
  count = 0;
  for (const Ref<Node>& item : list) {
    item->SetActive(false);
    item->SetParent(node());
    item->position = {};
  }
  if (pageAll > 0) Put(0, *main);
  if (pageAll > 1) Put(1, *right);
  if (pageAll > 2) Put(pageAll - 1, *left);
  distance = std::abs(main->Parent()->position.x - left->Parent()->position.x);
  isPlay = true;
}

void AutoSlideShow::OnUpdate() {
  // The lower bound of 1 keeps a delay of 0 from dividing by zero.
  if (isPlay && ++count % std::max(delay, 1) == 0) ChangePage();
}

void AutoSlideShow::Move(int step, Node& behind, Node& ahead) {
  // Starts the wait anew, so a turn by hand is not followed at once by an automatic one.
  count = 1;
  if (pageAll < 2) return;
  const int prePage = page;
  page = Wrapped(prePage + step);
  const int nextPage = Wrapped(page + step);

  // Must come before the Puts: with two or three pages, this same page is shown again in a slot
  // below. Of 5 pages, going from 0 to 1 hides 4 and leaves 0, 1 and 2 in view.
  list[Wrapped(prePage - step)]->SetActive(false);
  Put(prePage, behind);
  Put(page, *main);
  for (Node* slot : {&behind, main.get(), &ahead}) slot->position.x = distance * static_cast<float>(step);
  onChangePage(prePage, page, nextPage);
  // Of two pages, the one that is leaving stays where it is seen to go.
  if (nextPage != prePage) Put(nextPage, ahead);
}

void AutoSlideShow::Put(int index, Node& slot) {
  list[index]->SetParent(slot);
  list[index]->SetActive(true);
}

}  // namespace urchin
