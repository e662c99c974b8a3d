// Speech boards leave the object they talk about in sight: in the Workshop, tapped as a player taps them,
// the board of the clock, the button box's cover, the sink's mixer and the computer sits inside the screen
// and off the object's drawn box, also while the room turns; and the first greeting stays off the
// inventory bar.
#include <sstream>

#include "PlayedGame.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ShapeBounds.h"
#include "game/inventory/InventoryController.h"
#include "game/ui/messages/MessageConsroller.h"
#include "game/ui/messages/MessageText.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {

// What is drawn of the object, else what a finger hits of it.
PixelRect drawnBox(const Node& object) {
    Bounds world = worldShapeBounds(object);
    if (world.isEmpty())
        for (const BoxCollider* collider : object.getComponents<BoxCollider>())
            world.encapsulate(collider->localBounds().transformed(object.localToWorld()));
    const ScreenBox box = screenBoxOf(world, *Camera::main());
    return {box.min, box.max};
}

std::string describe(const PixelRect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")–(" << r.max.x << ", " << r.max.y << ")";
    return out.str();
}

class SpeechBoardsBeside : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { ASSERT_TRUE(game.start()); }

    MessageText* boardOf(const std::string& key) {
        for (const Handle<MessageText>& b : MessageConsroller::Instance()->messageArray())
            if (b && b->node()->name() == key) return b.get();
        return nullptr;
    }
    // What is wrong with the board of object now, or "".
    std::string problems(const Node& object) {
        MessageText* board = boardOf(object.name());
        if (!board) return "no board";
        const PixelRect on = PlayedGame::onScreen(*board->node()->getComponent<RectTransform>());
        const PixelRect box = drawnBox(object);
        std::string wrong;
        if (!game.screenRect().contains(on)) wrong += "off the screen; ";
        // Where the object itself runs off the screen only its visible part counts.
        const PixelRect seen{glm::max(box.min, glm::vec2(0.0f)), glm::min(box.max, game.screenRect().max)};
        if (on.overlaps(seen)) wrong += "over its object; ";
        return wrong.empty() ? wrong : wrong + "board " + describe(on) + ", object " + describe(box);
    }

    PlayedGame game{GetParam()};
};

TEST_P(SpeechBoardsBeside, ABoardLeavesItsObjectInSight) {
    ASSERT_TRUE(game.showRoom("WorkshopRoom", ROOM_ROTATE_POSITIONS::RIGHT));
    game.runner().runFor(8.0);  // the greeting has gone
    for (const char* name :
         {"i_R__WallClock", "i_C__ButtonBoxTop", "i_R__SinkPlace", "i_C__ZXMonitor", "i_C__RadioactiveFlaskHolder"}) {
        SCOPED_TRACE(name);
        const TapPlan tap = TapPlanner::plan(game.context(), name);
        ASSERT_TRUE(tap.ok()) << tap.problem;
        game.runner().tap(tap.pixel);
        game.runner().runFor(0.3);
        EXPECT_EQ(problems(*game.context().findObject(name)), "");
    }
}

TEST_P(SpeechBoardsBeside, ABoardFollowsItsObjectWhileTheRoomTurns) {
    ASSERT_TRUE(game.showRoom("WorkshopRoom", ROOM_ROTATE_POSITIONS::FRONT));
    game.runner().runFor(8.0);
    Node* sink = game.context().findObject("i_R__SinkPlace");
    const TapPlan tap = TapPlanner::plan(game.context(), "i_R__SinkPlace");
    ASSERT_TRUE(tap.ok()) << tap.problem;
    game.runner().tap(tap.pixel);
    game.runner().runFor(0.3);
    ASSERT_EQ(problems(*sink), "");
    const float before = PlayedGame::onScreen(*boardOf(sink->name())->node()->getComponent<RectTransform>()).min.x;
    RoomViewController::Instance()->RotateRoom(RoomViewController::TO_RIGHT, false);
    for (int frame = 0; frame < 30; ++frame) {
        game.runner().step();
        ASSERT_NE(boardOf(sink->name()), nullptr) << "the board lives on while the room turns";
        EXPECT_EQ(problems(*sink), "") << "frame " << frame << " of the turn";
    }
    const float after = PlayedGame::onScreen(*boardOf(sink->name())->node()->getComponent<RectTransform>()).min.x;
    EXPECT_GT(std::abs(after - before), 20.0f) << "it went with the sink";
}

TEST_P(SpeechBoardsBeside, TheFirstGreetingStaysOffTheInventoryBar) {
    // A new game: the greeting comes 2.5 s after the start screen's tap; start() waited 3 s.
    MessageText* greeting = boardOf(MessageConsroller::EMPTY_NAME);
    ASSERT_NE(greeting, nullptr) << "the greeting is up";
    const PixelRect banner = PlayedGame::onScreen(*greeting->node()->getComponent<RectTransform>());
    const PixelRect bar = PlayedGame::onScreen(*game.find("BarBack")->getComponent<RectTransform>());
    EXPECT_GT(banner.min.y, bar.max.y) << "banner " << describe(banner) << ", bar " << describe(bar);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, SpeechBoardsBeside, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bl
