// A completed rewarded ad pays 0.4 s later with an event: a free point for "FreeToolAds", the unlock
// of the named hint for anything else. An ad closed early pays nothing.
#include "ServiceTestSupport.h"

namespace bl::testing {
namespace {

using RewardTest = ServiceFixture;

TEST_F(RewardTest, TheRewardNameChoosesTheEvent) {
    startUp();
    const struct {
        const char* name;
        Raised expected;
    } cases[] = {
        {"FreeToolAds", {GameEvent::ON_UNLOCK_FREE_POINT, "FreeToolAds"}},
        {"PorchLiftIsFixed", {GameEvent::ON_UNLOCK_HINT, "PorchLiftIsFixed"}},
        {"TutorialHint", {GameEvent::ON_UNLOCK_HINT, "TutorialHint"}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty list; otherwise the event of the case before would fail
        // the check that nothing has been raised yet.
        raised.clear();
        service->ShowAwardAd(c.name);
        // The payout comes before the close, as for an ad watched to its end. Closing makes the
        // service load a replacement, so in the next case back() is a fresh ad.
        ads->rewarded.back()->reward();
        ads->rewarded.back()->close();
        // 0.35 s stays under the delay, and the further 0.1 s below makes 0.45 s, just past it.
        wait(0.35);
        EXPECT_TRUE(raised.empty()) << c.name << ": the event waits 0.4 s";
        wait(0.1);
        EXPECT_EQ(raised, std::vector<Raised>{c.expected}) << c.name;
        EXPECT_EQ(service->rewardHintData.name.value_or(""), c.name);
    }
}

TEST_F(RewardTest, AnAdClosedBeforeItsEndPaysNothingButIsReplaced) {
    startUp();
    service->ShowAwardAd("FreeToolAds");
    ads->rewarded.back()->close();
    wait(1);
    EXPECT_TRUE(raised.empty());
    // One ad comes from start-up, the other is loaded after the close.
    EXPECT_EQ(ads->rewarded.size(), 2u);
    EXPECT_EQ(service->awardAdLimit, 2) << "a shown ad counts even when closed early";
}

TEST_F(RewardTest, EveryLoadAsksForTheUnitIdentifierAsItsKeyword) {
    startUp();
    // The interstitial is requested before the rewarded ad, so index 0 is its request.
    ASSERT_EQ(ads->requests.size(), 2u);
    EXPECT_EQ(ads->requests[0].keywords, std::set<std::string>{service->interUnitId});
    EXPECT_EQ(ads->requests[1].keywords, std::set<std::string>{service->rewardUnitId});
    EXPECT_TRUE(log.contains("Interstitial ad loaded with response : fake network"));
    EXPECT_TRUE(log.contains("Rewarded ad loaded with response : fake network"));
}

}  // namespace
}  // namespace bl::testing
