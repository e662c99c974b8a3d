// A puzzle's sound is played at full volume while the player looks at the puzzle, at 0.3 otherwise.
#include "RoomViewFixture.h"

#include "engine/audio/AudioMixer.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {
namespace {

struct Padlock : Cloneable<Padlock, PuzzleRoot> {
    std::string_view typeName() const override { return "Padlock"; }
};

class PuzzleRootTest : public RoomViewFixture {};

TEST_F(PuzzleRootTest, APuzzleSoundIsQuieterWhenThePuzzleActsInTheBackground) {
    ASSERT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
    frame();
    Padlock* padlock = engine().scene().createNode("Padlock")->addComponent<Padlock>();
    padlock->PlayPuzzleSound(AudioList::Tumbler, true);
    padlock->PlayPuzzleSound(AudioList::Tumbler, false);
    const std::vector<PlayRecord> plays = engine().audio().playLog();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, plays[1].clip);
    EXPECT_GT(plays[0].volume, 0.0f);
    EXPECT_NEAR(plays[1].volume / plays[0].volume, 0.3f, 1e-4f);
}

}  // namespace
}  // namespace bl
