// Reading a play script from disk: only regular files are opened, a byte-order mark is no part of the first
// line, and a runaway line is echoed cut short, once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>

#include "FixtureRun.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {

class ScriptFileTest : public ::testing::Test, public FixtureRun {
protected:
    TemporaryFolder folder{"script-file"};
    std::ostringstream readErrors;
};

TEST_F(ScriptFileTest, AFifoOrAFolderIsRefusedWithoutWaitingForAWriter) {
    const std::string fifo = folder.file("script.play");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ScriptRunner::readFile(fifo, readErrors));
    EXPECT_FALSE(ScriptRunner::readFile(folder.path(), readErrors));
    EXPECT_EQ(readErrors.str(), fifo + ": cannot read the play script (it is not a regular file)\n" + folder.path() +
                                    ": cannot read the play script (it is not a regular file)\n");
}

TEST_F(ScriptFileTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string path = folder.file("script.play");
    writeText(path, "\xEF\xBB\xBFtap RedBox\nexpect taps RedBox 1\n");
    const auto source = ScriptRunner::readFile(path, readErrors);
    ASSERT_TRUE(source);
    EXPECT_EQ(run(*source), 0) << errors.str();
}

TEST_F(ScriptFileTest, ARunawayLineIsEchoedCutShort) {
    const std::string runaway(10 << 20, 'x');
    EXPECT_EQ(run("wait 1\n" + runaway + "\n"), 2);
    EXPECT_LT(errors.str().size(), 1000u);
    EXPECT_NE(errors.str().find("test.play:2: malformed line: xxx"), std::string::npos);
    EXPECT_NE(errors.str().find("(10485760 bytes)"), std::string::npos);
}

}  // namespace
}  // namespace bl
