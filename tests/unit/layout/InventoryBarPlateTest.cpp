// The inventory bar's plate is as wide as what it holds: on a dense phone, where the whole bar is drawn large,
// an empty bar leaves the room in sight instead of laying a dark plate over half the screen, and a full bar's
// plate still lies under every slot.
#include "PlayedGame.h"

namespace bl {
namespace {

class InventoryBarPlate : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { ASSERT_TRUE(game.start()); }
    PixelRect plate() { return PlayedGame::onScreen(*game.find("BarBack")->getComponent<RectTransform>()); }

    PlayedGame game{GetParam()};
};

TEST_P(InventoryBarPlate, AnEmptyBarsPlateIsSmallAndAFullOnesLiesUnderEverySlot) {
    const float width = game.screenRect().max.x;
    EXPECT_LT(plate().size().x, width * 0.12f) << "empty: one slot's room";
    std::vector<ItemButton*> slots;
    for (size_t i = 0; i < InventoryController::MAX_SIZE; ++i) {
        slots.push_back(game.addToBar(std::string(ResourcesModel::ITEM_NAMES[i])));
        ASSERT_NE(slots.back(), nullptr);
    }
    game.runner().runFor(2.0);
    const PixelRect full = plate();
    for (ItemButton* slot : slots)
        EXPECT_TRUE(full.contains(PlayedGame::onScreen(*slot->CurrentButton->getComponent<RectTransform>())))
            << slot->node()->name() << " lies on the plate";
    // Nine thumb-sized slots fill most of a small phone's width; the corner of the back button stays free.
    EXPECT_GT(full.min.x, width * 0.15f) << "the room still shows beside a full bar";
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, InventoryBarPlate, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bl
