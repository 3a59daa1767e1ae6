// The pitching dialog's radio groups and the four slots they stand for.

#include "entry/pitchingRadios.h"

#include <gtest/gtest.h>

namespace {

using namespace statSlot;

TEST(pitchingRadios, theRecordItemShownFollowsWinThenLossThenSave) {
  struct {
    std::uint16_t win, loss, save, item;
  } cases[] = {{0, 0, 0, recordItem::none}, {1, 0, 0, recordItem::won}, {0, 1, 0, recordItem::lost},
               {0, 0, 1, recordItem::save}, {1, 1, 1, recordItem::won}, {0, 1, 1, recordItem::lost}};
  for (const auto& c : cases) {
    statRecord s{};
    s[win] = c.win, s[loss] = c.loss, s[save] = c.save;
    EXPECT_EQ(recordItemOf(s), c.item) << c.win << c.loss << c.save;
  }
}

TEST(pitchingRadios, storingAnItemSetsAtMostOneOfTheThree) {
  struct {
    std::uint16_t item, win, loss, save;
  } cases[] = {{recordItem::won, 1, 0, 0}, {recordItem::lost, 0, 1, 0}, {recordItem::save, 0, 0, 1},
               {recordItem::none, 0, 0, 0}, {7, 0, 0, 0}};
  for (const auto& c : cases) {
    statRecord s{};
    s[win] = 1;  // stored with Won before
    storeRecordItem(s, c.item);
    EXPECT_EQ(s[win], c.win) << c.item;
    EXPECT_EQ(s[loss], c.loss) << c.item;
    EXPECT_EQ(s[save], c.save) << c.item;
  }
}

TEST(pitchingRadios, completeGameYesIsItemZero) {
  statRecord s{};
  EXPECT_EQ(completeGameItemOf(s), 1);
  storeCompleteGameItem(s, 0);
  EXPECT_EQ(s[completeGame], 1);
  EXPECT_EQ(completeGameItemOf(s), 0);
  storeCompleteGameItem(s, 1);
  EXPECT_EQ(s[completeGame], 0);
}

}  // namespace
