// A close-up never fills the screen: every item, shown from the bar, and the room objects the rooms show
// close up (the tools catalogue opened) rest above the name plate, below the top of the screen, and leave a
// thumb's width free at each side for the tap that puts them back, at phone and tablet sizes.
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "PlayedGame.h"
#include "engine/render/Shape.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ItemButton.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/rooms/RoomProperties.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {

constexpr float kThumbDp = 48.0f;

// Where an object's shapes show on screen.
void encapsulateOnScreen(const Node& node, PixelRect& out) {
    if (!node.activeInHierarchy()) return;
    for (const Shape* shape : node.getComponents<Shape>()) {
        const Bounds b = shape->localBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
            const glm::vec2 p(Camera::main()->worldToScreenPoint(glm::vec3(node.localToWorld() * glm::vec4(local, 1))));
            out.min = glm::min(out.min, p);
            out.max = glm::max(out.max, p);
        }
    }
    for (size_t i = 0; i < node.childCount(); ++i) encapsulateOnScreen(*node.child(i), out);
}

class CloseUpsFit : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { ASSERT_TRUE(game.start()); }

    // What is wrong with the close-up on screen now, or "".
    std::string problems(const Node& shown) {
        ShadeController* shade = ShadeController::Instance();
        PixelRect object{glm::vec2(1e9f), glm::vec2(-1e9f)};
        encapsulateOnScreen(shown, object);
        const PixelRect plate = PlayedGame::onScreen(*shade->ItemNameHolder);
        const PixelRect screen = game.screenRect();
        const float thumb = kThumbDp * GetParam().dpi / 160.0f;
        std::ostringstream wrong;
        if (object.min.y < plate.max.y - 1.0f) wrong << "reaches down over the name plate; ";
        if (object.max.y > screen.max.y + 1.0f) wrong << "runs off the top; ";
        if (object.min.x < thumb || object.max.x > screen.max.x - thumb) wrong << "leaves no room beside it; ";
        if (!wrong.str().empty())
            wrong << "(" << object.min.x << ", " << object.min.y << ")–(" << object.max.x << ", " << object.max.y
                  << ") on " << screen.max.x << " × " << screen.max.y << ", plate top " << plate.max.y;
        return wrong.str();
    }

    PlayedGame game{GetParam()};
};

TEST_P(CloseUpsFit, EveryItemShownFromTheBarFitsAboveItsNamePlate) {
    for (const std::string_view itemName : ResourcesModel::ITEM_NAMES) {
        const std::string name(itemName);
        SCOPED_TRACE(name);
        ItemButton* slot = game.addToBar(name);
        ASSERT_NE(slot, nullptr);
        game.runner().runFor(1.5);
        Node* copy = slot->CurrentObject.get();
        ShadeController::Instance()->SetItem(copy, ShadeController::LOOK_TO_BOTTOM, "");
        game.runner().runFor(0.8);
        ASSERT_EQ(GameState::CurrentState(), GameStates::ShadeState);
        EXPECT_EQ(problems(*copy), "");
        ShadeController::Instance()->ReturnItem();
        game.runner().runFor(0.8);
        InventoryController::Instance()->RemoveItem(slot);
        game.runner().runFor(0.5);
    }
}

// Turned by a finger, the opened catalogue stands its spread on end: it shrinks to stay in the free area, and
// turned back it grows to the size it had again.
TEST_P(CloseUpsFit, ATurnedCloseUpStaysInsideAndGrowsBackWhenTurnedBack) {
    ASSERT_TRUE(game.showRoom("WorkshopRoom", ROOM_ROTATE_POSITIONS::RIGHT));
    const TapPlan tap = TapPlanner::plan(game.context(), "i_C__TakeToolCatalog");
    ASSERT_TRUE(tap.ok()) << tap.problem;
    game.runner().tap(tap.pixel);
    game.runner().runFor(2.0);
    Node* catalogue = ShadeController::Instance()->CurrentObject.get();
    ASSERT_NE(catalogue, nullptr);
    const float before = catalogue->localScale().x;
    const glm::quat shown = catalogue->rotation();
    catalogue->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)) * shown);
    game.runner().runFor(0.1);
    EXPECT_EQ(problems(*catalogue), "") << "stood on end";
    EXPECT_LT(catalogue->localScale().x, before * 0.95f) << "it had to shrink";
    catalogue->setRotation(shown);
    game.runner().runFor(0.1);
    EXPECT_EQ(problems(*catalogue), "");
    EXPECT_NEAR(catalogue->localScale().x, before, before * 0.01f) << "back to the size it had";
}

// The objects the rooms show close up, tapped as a player taps them; the catalogue opens as it is shown.
TEST_P(CloseUpsFit, TheRoomsCloseUpsFitTooTheCatalogueOpened) {
    struct RoomCloseUp {
        const char* room;
        ROOM_ROTATE_POSITIONS view;
        const char* object;
    };
    for (const RoomCloseUp& c : {RoomCloseUp{"WorkshopRoom", ROOM_ROTATE_POSITIONS::RIGHT, "i_C__TakeToolCatalog"},
                                 RoomCloseUp{"WorkshopRoom", ROOM_ROTATE_POSITIONS::RIGHT, "i_R__Board"},
                                 RoomCloseUp{"WorkshopRoom", ROOM_ROTATE_POSITIONS::FRONT, "i_F__TakeWishMachine"},
                                 RoomCloseUp{"ApartmentRoom", ROOM_ROTATE_POSITIONS::RIGHT, "i_R__PictureSun"},
                                 RoomCloseUp{"Room412Room", ROOM_ROTATE_POSITIONS::FRONT, "i_C__EquationPaper1"}}) {
        SCOPED_TRACE(std::string(c.room) + " " + c.object);
        ASSERT_TRUE(game.showRoom(c.room, c.view));
        const TapPlan tap = TapPlanner::plan(game.context(), c.object);
        ASSERT_TRUE(tap.ok()) << tap.problem;
        game.runner().tap(tap.pixel);
        game.runner().runFor(2.0);
        ASSERT_EQ(GameState::CurrentState(), GameStates::ShadeState);
        EXPECT_EQ(problems(*ShadeController::Instance()->CurrentObject.get()), "");
        ShadeController::Instance()->ReturnItem();
        game.settle();
    }
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, CloseUpsFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bl
