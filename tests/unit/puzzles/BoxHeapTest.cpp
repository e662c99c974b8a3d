// The storage's box heap: boxes go strictly in order; a wrong box puts the last removed one back.
#include "unit/rooms/RoomViewFixture.h"

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/input/BoxCollider.h"
#include "game/puzzles/SBoxesPuzzleLogic.h"

namespace bl {
namespace {

// Taps a heap of boxes through TapOnBox and checks the step, the history, the flights and the
// sounds. Box ids start at 1 and CurrentStep counts the removed boxes, so the next right box is
// CurrentStep + 1. A wrong box lowers the step by one and returns the last removed box, unless
// nothing is removed or that box is still flying. Tests that need a finished flight use
// tapAndWait, while those about overlapping flights call TapOnBox directly.
class BoxHeapTest : public RoomViewFixture {
protected:
    BoxHeapTest() {
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        buildHeap();
    }
    // A fresh heap of 85 boxes in place of the last one.
    void buildHeap() {
        boxes.clear();
        Node* heap = engine().scene().createNode("Heap");
        puzzle = heap->addComponent<SBoxesPuzzleLogic>();
        for (int id = 1; id <= SBoxesPuzzleLogic::BOXES_COUNT; ++id) {
            Node* box = engine().scene().createNode("i_C__StoreMailBox" + std::to_string(id), heap);
            box->setLocalPosition({0.0f, static_cast<float>(id) * 0.1f, 0.0f});
            // Not 1, so a box put back at a default scale instead of its own would be noticed.
            box->setLocalScale(glm::vec3(0.5f));
            box->addComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
            box->addComponent<SBoxesPuzzlePart>()->BoxId = id;
            boxes.push_back(box);
        }
        frame();
    }

    // Ids run from 1 and the vector from 0; at() throws for an id outside the heap.
    Node* box(int id) const { return boxes.at(static_cast<size_t>(id - 1)); }
    // Taps a box and lets its flight end.
    bool tapAndWait(int id) {
        const bool cleared = puzzle->TapOnBox(box(id));
        wait(0.7);
        return cleared;
    }
    std::vector<std::string> sounds() const {
        std::vector<std::string> clips;
        // Reads the whole log without emptying it, so a test that compares sounds clears the log
        // first.
        for (const PlayRecord& play : engine().audio().playLog()) clips.push_back(play.clip);
        return clips;
    }

    SBoxesPuzzleLogic* puzzle = nullptr;
    std::vector<Node*> boxes;
};

TEST_F(BoxHeapTest, TapsCountOnlyTheNextBoxAndAWrongBoxTakesOneStepBack) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        int step;
    };
    // Traced: {1, 2, 3, 7, 3} counts 1, 2, 3, then 2 as box 3 returns, then 3 again. In {1, 2, 2}
    // the second tap on box 2 is wrong because box 3 is due, so the step falls from 2 to 1.
    const Case cases[] = {
        {"three in order", {1, 2, 3}, 3},
        {"a wrong box after three puts box 3 back", {1, 2, 3, 7}, 2},
        {"box 3 goes again after it came back", {1, 2, 3, 7, 3}, 3},
        {"two wrong boxes take two steps back", {1, 2, 3, 9, 9}, 1},
        {"a wrong box with nothing removed keeps zero", {5}, 0},
        {"more wrong boxes than removed stop at zero", {1, 4, 4, 4}, 0},
        {"a removed box tapped again counts as wrong", {1, 2, 2}, 1},
    };
    for (const Case& c : cases) {
        buildHeap();
        for (int id : c.taps) tapAndWait(id);
        EXPECT_EQ(puzzle->CurrentStep(), c.step) << c.what;
        EXPECT_EQ(puzzle->boxesHistory.size(), static_cast<size_t>(c.step)) << c.what;
    }
}

TEST_F(BoxHeapTest, OnlyTheLastBoxReportsTheHeapCleared) {
    // The ASSERT ends the test at the first early true. Nothing waits here, so the flights
    // overlap.
    for (int id = 1; id < SBoxesPuzzleLogic::BOXES_COUNT; ++id) ASSERT_FALSE(puzzle->TapOnBox(box(id))) << id;
    EXPECT_TRUE(puzzle->TapOnBox(box(SBoxesPuzzleLogic::BOXES_COUNT)));
    EXPECT_EQ(puzzle->CurrentStep(), SBoxesPuzzleLogic::BOXES_COUNT);
}

TEST_F(BoxHeapTest, TheNextBoxMayGoWhileThePreviousStillFlies) {
    puzzle->TapOnBox(box(1));
    puzzle->TapOnBox(box(2));
    EXPECT_EQ(puzzle->CurrentStep(), 2);
}

TEST_F(BoxHeapTest, AWrongBoxWhileTheLastRemovedStillFliesIsIgnored) {
    tapAndWait(1);
    puzzle->TapOnBox(box(2));
    // Box 3 is due, so 9 is wrong, but box 2 is still in the air and the step stays 2 instead of
    // falling to 1.
    puzzle->TapOnBox(box(9));
    EXPECT_EQ(puzzle->CurrentStep(), 2);
}

TEST_F(BoxHeapTest, ARemovedBoxFliesOffAndComesBackAsItWas) {
    const glm::vec3 rest = box(1)->localPosition();
    tapAndWait(1);
    EXPECT_FALSE(box(1)->getComponent<BoxCollider>()->enabled());
    EXPECT_NEAR(box(1)->localPosition().y, rest.y + 2.0f, 1e-4f);
    EXPECT_NEAR(box(1)->localScale().x, 0.0f, 1e-4f);
    // Box 2 is due, so 30 is wrong and brings box 1 back with its collider, height, scale and
    // rotation.
    tapAndWait(30);
    EXPECT_TRUE(box(1)->getComponent<BoxCollider>()->enabled());
    EXPECT_NEAR(box(1)->localPosition().y, rest.y, 1e-4f);
    EXPECT_NEAR(box(1)->localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(box(1)->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(BoxHeapTest, RemovingClicksPuttingBackHumsAndAWrongStartIsSilent) {
    engine().audio().clearPlayLog();
    tapAndWait(4);
    EXPECT_TRUE(sounds().empty());
    tapAndWait(1);
    // Box 2 is due now, so the same box 4 that was silent at step 0 puts box 1 back and is heard.
    tapAndWait(4);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ClickInGame", "ComputerOn"}));
}

TEST_F(BoxHeapTest, AnObjectThatIsNoBoxIsIgnored) {
    Node* stone = engine().scene().createNode("Stone");
    EXPECT_FALSE(puzzle->TapOnBox(stone));
    EXPECT_FALSE(puzzle->TapOnBox(nullptr));
    EXPECT_EQ(puzzle->CurrentStep(), 0);
}

}  // namespace
}  // namespace bl
