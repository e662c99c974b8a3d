// The arrows that turn the room never sit over something in the room a player could tap: in every view of
// every room, at phone and tablet sizes, the room under each arrow's rectangle has no selectable object.
// (A button over the room swallows the tap, so an object under it could not be reached there.)
#include <cstdio>
#include <set>
#include <sstream>

#include "PlayedGame.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Picker.h"
#include "engine/input/Selectable.h"
#include "game/ui/GameUIController.h"

namespace bl {
namespace {

constexpr int kSamplesPerSide = 9;
constexpr float kMinDp = 48.0f;

struct Case {
    Screen screen;
    std::string room;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Screen& screen : kScreens)
        for (const std::string& room : roomAssetNames()) all.push_back({screen, room});
    return all;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.screen.name << " " << c.room; }

class ArrowsClearOfRoom : public ::testing::TestWithParam<Case> {};

// The tappable room objects under a screen rectangle, sampled on a grid.
std::set<std::string> roomObjectsUnder(PlayedGame& game, const PixelRect& area, const Node& room) {
    std::set<std::string> found;
    for (int i = 0; i < kSamplesPerSide; ++i)
        for (int j = 0; j < kSamplesPerSide; ++j) {
            const glm::vec2 at =
                area.min + area.size() * glm::vec2((i + 0.5f) / kSamplesPerSide, (j + 0.5f) / kSamplesPerSide);
            const PickHit hit = Picker::pickColliders(game.scene(), at);
            if (!hit.collider || !hit.collider->node()->isChildOf(&room)) continue;
            if (const Selectable* selectable = Picker::selectableOf(hit)) found.insert(selectable->node()->name());
        }
    return found;
}

TEST_P(ArrowsClearOfRoom, NoArrowCoversATappableObjectInAnyView) {
    const Case& c = GetParam();
    PlayedGame game(c.screen);
    ASSERT_TRUE(game.start());
    const float minPixels = kMinDp * c.screen.dpi / 160.0f;
    for (const ROOM_ROTATE_POSITIONS view : {ROOM_ROTATE_POSITIONS::FRONT, ROOM_ROTATE_POSITIONS::RIGHT,
                                             ROOM_ROTATE_POSITIONS::BACK, ROOM_ROTATE_POSITIONS::LEFT}) {
        ASSERT_TRUE(game.showRoom(c.room, view)) << rotatePositionName(view);
        const Node* room = RoomViewController::Instance()->GetRoom();
        for (const char* arrow : {"ArrowLeftButton", "ArrowRightButton"}) {
            Node* button = game.find(arrow);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->activeInHierarchy()) << arrow << " is shown in the room view";
            const PixelRect area = PlayedGame::onScreen(*button->getComponent<RectTransform>());
            EXPECT_GE(std::min(area.size().x, area.size().y), minPixels - 0.5f) << arrow << " is thumb-sized";
            EXPECT_TRUE(game.screenRect().contains(area)) << arrow << " is on screen";
            std::ostringstream names;
            for (const std::string& name : roomObjectsUnder(game, area, *room)) names << name << " ";
            EXPECT_EQ(names.str(), "") << arrow << " covers these in the " << rotatePositionName(view) << " view";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoomAtEverySize, ArrowsClearOfRoom, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.screen.name) + "_" + info.param.room; });

}  // namespace
}  // namespace bl
