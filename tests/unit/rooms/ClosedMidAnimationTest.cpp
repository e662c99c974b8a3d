// An item spent on a lock is used up at the tap; the game closed before the lock's animation has ended must
// come back with the lock open (or the item still in the hand), never with the item gone and the lock shut.
// Each case is two launches of the real game on one save folder: the first ends inside the animation.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

struct ClosedMidAnimation {
    const char* name;
    const char* given;        // the prepared game the first launch starts from
    const char* firstLaunch;  // ends while the animation the spending tap started still runs
    const char* relaunch;     // what the saved game must hold afterwards
};

void PrintTo(const ClosedMidAnimation& c, std::ostream* out) { *out << c.name; }

constexpr const char* START = "wait 1\ntap StartScreen\nwait 1.6\n";

const ClosedMidAnimation CASES[] = {
    {"engine_part_on_the_stand", "given trigger WorkshopRedButtonInsert true\ngiven item CarTimeEnginePart1\n",
     "enter WorkshopRoom FRONT\nslot CarTimeEnginePart1\ntap i_C__TimeEngineXRay1\n",
     "expect trigger TimeEnginePart1Insert true\nexpect no-item CarTimeEnginePart1\nenter WorkshopRoom FRONT\n"
     "expect shown i_C__TimeEnginePart1\n"},
    {"flask_at_the_sink", "given item TakeEmptyFlask\n", "slot TakeEmptyFlask\ntap i_R__SinkPlace\n",
     "expect item TakeEmptyFlask\nexpect no-item TakeWaterFlask\n"},
    {"key_in_drawer_four", "given item TakeBoxKey\n",
     "enter GarageRoom FRONT\nslot TakeBoxKey\ntap i_F__Drawer4Shell\n",
     "expect trigger GarageDrawer4IsOpen true\nexpect no-item TakeBoxKey\n"},
    {"expansion_card_in_the_slot", "given item TakeExtendCardGreen\n",
     "enter Room637Room RIGHT\ntap p_B__ControlPanelPlace\nsettle\nslot TakeExtendCardGreen\ntap "
     "i_C__ZX83ExtenderPlace\n",
     "expect trigger ExtendCardGreenInsert true\nenter Room637Room RIGHT\ntap p_B__ControlPanelPlace\nsettle\n"
     "expect text ControlStepsCountText 4\n"},
    {"flash_drive_in_the_computer", "given item TakePCSicretPlugin\n",
     "enter ApartmentRoom LEFT\nslot TakePCSicretPlugin\ntap i_C__Spectrum\n",
     "expect trigger Room103FlashDriveInsert true\nexpect no-item TakePCSicretPlugin\n"},
    {"keycard_in_the_porch_door", "given trigger WorkshopToCourtyardDoorUnlock true\ngiven item TakeHardCodeCard\n",
     "enter CourtyardRoom RIGHT\nsettle\nslot TakeHardCodeCard\ntap i_B__PorchHCBFloorAtCourtyardMask\n",
     "expect trigger CourtyardToPorchDoorUnlock true\nexpect no-item TakeHardCodeCard\n"},
};

class ClosedMidAnimationTest : public ::testing::TestWithParam<ClosedMidAnimation> {
protected:
    // One launch of the program on the save folder; what it printed goes to the log beside the scripts.
    int launch(const std::string& lines, const std::string& fileName, bool fresh) {
        const fs::path script = fs::path(scripts.path()) / fileName;
        std::ofstream(script) << lines;
        const std::string log = (fs::path(scripts.path()) / (fileName + ".log")).string();
        const std::string command = std::string(BL_PROGRAM) + " script " + script.string() + " --lang en --save-dir " +
                                    saves.path() + (fresh ? " --fresh-save" : "") + " > " + log + " 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::ifstream in(log);
            ADD_FAILURE() << fileName << " failed:\n" << std::string(std::istreambuf_iterator<char>(in), {});
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder saves{"closed-mid-animation"};
    TemporaryFolder scripts{"closed-mid-animation-scripts"};
};

TEST_P(ClosedMidAnimationTest, TheSpentItemIsNotLost) {
    const ClosedMidAnimation& c = GetParam();
    ASSERT_EQ(
        launch(std::string(c.given) + START + c.firstLaunch + "wait 0.2\nexpect state Animation\n", "first.play", true),
        0);
    EXPECT_EQ(launch(std::string("ad close\n") + START + c.relaunch, "relaunch.play", false), 0);
}

INSTANTIATE_TEST_SUITE_P(Locks, ClosedMidAnimationTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bl
