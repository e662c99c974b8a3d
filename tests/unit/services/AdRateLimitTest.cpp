// Interstitials: one per 600 s counted from the last one shown. Rewarded ads: three per window, which
// opens again 600 s after the last one shown; a refused request tells the player and grants nothing.
#include "ServiceTestSupport.h"

#include "game/localisation/Words.h"

namespace bl::testing {
namespace {

class AdRateLimitTest : public ServiceFixture {
protected:
    // Shows the loaded interstitial if it may, and closes it again as the player would.
    void requestInterstitial() {
        const int before = ads->shownInterstitials();
        service->ShowInterstitialAd();
        if (ads->shownInterstitials() > before) ads->interstitials.back()->close();
    }
    // Requests a rewarded ad; a shown one is watched to the end and closed.
    void requestRewarded(const std::string& name) {
        const int before = ads->shownRewarded();
        service->ShowAwardAd(name);
        if (ads->shownRewarded() > before) {
            ads->rewarded.back()->reward();
            ads->rewarded.back()->close();
        }
    }
};

TEST_F(AdRateLimitTest, InterstitialsFollowTheirWindowFromTheLastOneShown) {
    startUp();
    struct Step {
        double waitBefore;
        int shownAfter;
    };
    // Shown at once; refused 300 s and 599 s later; shown 600 s after the first; refused again 5 min on.
    const Step steps[] = {{0, 1}, {300, 1}, {299, 1}, {1.5, 2}, {300, 2}};
    for (const Step& step : steps) {
        wait(step.waitBefore);
        requestInterstitial();
        EXPECT_EQ(ads->shownInterstitials(), step.shownAfter) << "after waiting " << step.waitBefore << " s";
    }
    EXPECT_TRUE(questions.empty()) << "a refused interstitial is skipped silently";
}

TEST_F(AdRateLimitTest, AClosedInterstitialIsReplacedByANewOne) {
    startUp();
    requestInterstitial();
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_TRUE(ads->interstitials[0]->destroyed);
    EXPECT_EQ(service->interstitialAd, ads->interstitials[1]);
    wait(601);
    requestInterstitial();
    EXPECT_EQ(ads->interstitials[1]->shows, 1);
}

TEST_F(AdRateLimitTest, TheFourthRewardedAdWithinTheWindowIsRefused) {
    startUp();
    for (int i = 0; i < 3; ++i) {
        requestRewarded("PorchLiftIsFixed");
        wait(60);
    }
    EXPECT_EQ(ads->shownRewarded(), 3);
    raised.clear();
    requestRewarded("PorchLiftIsFixed");
    wait(1);
    EXPECT_EQ(ads->shownRewarded(), 3);
    EXPECT_TRUE(raised.empty());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Message, "There is currently no content to view. Please try again later.");
    EXPECT_EQ(questions[0].YesName, Words::local(Words::okWords));
    EXPECT_EQ(questions[0].NoName, "");
    EXPECT_FALSE(questions[0].YesCallback);
}

TEST_F(AdRateLimitTest, TheRewardedWindowOpensAgain600SecondsAfterTheThirdAd) {
    startUp();
    requestRewarded("FreeToolAds");
    wait(300);
    requestRewarded("FreeToolAds");
    requestRewarded("FreeToolAds");  // the third, 300 s after the first
    wait(350);                       // 650 s after the first, 350 s after the third
    requestRewarded("FreeToolAds");
    EXPECT_EQ(ads->shownRewarded(), 3);
    wait(251);
    requestRewarded("FreeToolAds");
    EXPECT_EQ(ads->shownRewarded(), 4);
    EXPECT_EQ(service->awardAdLimit, 2);
}

TEST_F(AdRateLimitTest, WithoutALoadedAdTheRequestStartsALoadAndIsRefused) {
    ads->fail = true;
    startUp();
    EXPECT_TRUE(log.contains("Rewarded ad failed to load an ad with error : no fill"));
    EXPECT_TRUE(log.contains("interstitial ad failed to load an ad with error : no fill"));
    const size_t loads = ads->requests.size();
    service->ShowAwardAd("PorchLiftIsFixed");
    EXPECT_EQ(ads->requests.size(), loads + 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(service->awardAdLimit, ServiceScript::AWARD_AD_LIMIT) << "a refusal costs nothing";
}

TEST_F(AdRateLimitTest, TheLimitsLiveInMemoryAndStartFullWithEveryServiceObject) {
    EXPECT_EQ(service->awardAdLimit, 3);
    EXPECT_EQ(service->interAdLimit, 1);
    EXPECT_EQ(service->interUnitId, BL_ANDROID_INTER_AD);
    EXPECT_EQ(service->rewardUnitId, BL_ANDROID_AWARD_AD);
}

}  // namespace
}  // namespace bl::testing
