// Start-up on fixed delays: 2 s to the consent update and the SDK, then 8 s more to the consent form and
// 10 s and 12 s more to the first interstitial and rewarded ads. A consent error stops only the form.
#include "ServiceTestSupport.h"

namespace bl::testing {
namespace {

using StartUpTest = ServiceFixture;

TEST_F(StartUpTest, TheStepsRunOnTheirDelays) {
    struct Moment {
        double at;
        int initialisations, forms, interstitials, rewarded;
    };
    const Moment moments[] = {
        {1.9, 0, 0, 0, 0},  {2.1, 1, 0, 0, 0},  {9.9, 1, 0, 0, 0},
        {10.2, 1, 1, 0, 0}, {12.2, 1, 1, 1, 0}, {14.2, 1, 1, 1, 1},
    };
    double now = 0;
    for (const Moment& m : moments) {
        wait(m.at - now);
        now = m.at;
        EXPECT_EQ(ads->initialisations, m.initialisations) << "at " << m.at << " s";
        EXPECT_EQ(consent->forms, m.forms) << "at " << m.at << " s";
        EXPECT_EQ(ads->interstitials.size(), static_cast<size_t>(m.interstitials)) << "at " << m.at << " s";
        EXPECT_EQ(ads->rewarded.size(), static_cast<size_t>(m.rewarded)) << "at " << m.at << " s";
    }
    EXPECT_EQ(consent->underAgeTags, std::vector<bool>{false});
}

TEST_F(StartUpTest, AConsentUpdateErrorIsLoggedAndAdsStillLoad) {
    consent->updateError = AdError{"consent service unreachable"};
    wait(15);
    EXPECT_EQ(ads->initialisations, 1);
    EXPECT_EQ(consent->forms, 0);
    EXPECT_TRUE(log.contains("consent service unreachable"));
    EXPECT_TRUE(service->interstitialAd);
    EXPECT_TRUE(service->rewardedAd);
}

TEST_F(StartUpTest, AConsentFormErrorIsLogged) {
    consent->formError = AdError{"form could not be dismissed"};
    wait(11);
    EXPECT_EQ(consent->forms, 1);
    EXPECT_TRUE(log.contains("form could not be dismissed"));
}

}  // namespace
}  // namespace bl::testing
