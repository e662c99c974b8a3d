// A headless engine with a service object whose platform services are fakes the test drives by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/GameEvent.h"
#include "game/services/ServiceScript.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl::testing {

// An ad the test shows, closes and pays out by hand.
template <class Base>
class FakeAd : public Base {
public:
    // A test can clear ready to have an ad that is loaded but cannot be shown. Destroying has the
    // same effect, for good.
    bool CanShowAd() const override { return ready && !destroyed; }
    std::string GetResponseInfo() const override { return "fake network"; }
    // Only sets a flag. FakeAds still holds the object, so a test can look at an ad after the
    // service has let go of it.
    void Destroy() override { destroyed = true; }

    // Raises the closed event directly, whether or not the ad was shown, so the test is
    // responsible for a sensible order. The base depends on the template parameter, hence
    // "this->".
    void close() { this->OnAdFullScreenContentClosed.invoke(); }

    bool ready = true;
    bool destroyed = false;
    // Counted by the derived classes, because Show has a different signature for each kind of ad.
    int shows = 0;
};

class FakeInterstitial : public FakeAd<InterstitialAd> {
public:
    void Show() override { ++shows; }
};

class FakeRewarded : public FakeAd<RewardedAd> {
public:
    // Keeps the callback instead of calling it, so that showing and paying are separate steps and
    // a test can close the ad without a payout.
    void Show(std::function<void(const AdReward&)> onReward) override {
        ++shows;
        pay = std::move(onReward);
    }
    // The player watched to the end.
    void reward() {
        // Before Show there is no callback and nothing happens. The callback is kept after paying,
        // so a second call pays again.
        if (pay) pay(AdReward{});
    }
    std::function<void(const AdReward&)> pay;
};

// Loads answer at once with a fresh ad, or with an error while failing.
class FakeAds : public AdsSdk {
public:
    // The callback runs inside the call, so initialisation is complete when this returns.
    void Initialize(std::function<void()> onInitialized) override {
        ++initialisations;
        if (onInitialized) onInitialized();
    }
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onLoaded) override {
        // Recorded before the failure check, so requests also counts the loads that fail, while
        // the lists of ads hold just the successful ones.
        requests.push_back(request);
        if (fail) return onLoaded(nullptr, AdError{"no fill"});
        // Stored before the callback runs, so whatever the service does in its answer already
        // finds the ad in the list.
        interstitials.push_back(std::make_shared<FakeInterstitial>());
        onLoaded(interstitials.back(), std::nullopt);
    }
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback<RewardedAd> onLoaded) override {
        requests.push_back(request);
        if (fail) return onLoaded(nullptr, AdError{"no fill"});
        rewarded.push_back(std::make_shared<FakeRewarded>());
        onLoaded(rewarded.back(), std::nullopt);
    }

    // Sums over all ads ever loaded, since the list never shrinks; ads already closed or destroyed
    // still count.
    int shownInterstitials() const {
        int shown = 0;
        for (const auto& ad : interstitials) shown += ad->shows;
        return shown;
    }
    int shownRewarded() const {
        int shown = 0;
        for (const auto& ad : rewarded) shown += ad->shows;
        return shown;
    }

    // Applies to both kinds of ad from the next load on, and can be switched back to let a later
    // load succeed.
    bool fail = false;
    int initialisations = 0;
    std::vector<AdRequest> requests;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    std::vector<std::shared_ptr<FakeRewarded>> rewarded;
};

class FakeConsent : public ConsentService {
public:
    // Answers within the call, as the form below does, so the whole consent flow can run without
    // waiting.
    void Update(const ConsentRequestParameters& parameters, Callback onUpdated) override {
        underAgeTags.push_back(parameters.tagForUnderAgeOfConsent);
        onUpdated(updateError);
    }
    void LoadAndShowConsentFormIfRequired(Callback onDismissed) override {
        ++forms;
        onDismissed(formError);
    }

    // What the two callbacks report; a test sets them before the flow runs.
    AdResult updateError, formError;
    // One entry for each update, so its size is also the number of updates.
    std::vector<bool> underAgeTags;
    int forms = 0;
};

// Only records the calls, in order and with repeats, so a test can see an achievement being
// reported twice.
class FakeGameService : public GameService {
public:
    void UnlockAchievement(const std::string& id) override { unlocks.push_back(id); }
    void SubmitScore(const std::string& board, long long score) override { scores.emplace_back(board, score); }
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI(const std::string& board) override { leaderboards.push_back(board); }

    std::vector<std::string> unlocks;
    std::vector<std::pair<std::string, long long>> scores;
    int achievementScreens = 0;
    std::vector<std::string> leaderboards;
};

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Listeners are global; any left from another test would receive this test's events too.
        GameEvent::clearForTesting();
        for (const char* name : {GameEvent::ON_UNLOCK_HINT, GameEvent::ON_UNLOCK_FREE_POINT})
            GameEvent::AddEventListener(name, GameEventDispatcher::fromFunction([this, name](GameEventData e) {
                                            raised.push_back({name, e.name.value_or("")});
                                            return e;
                                        }));
        HeadlessSettings settings;
        settings.dataFolder = saves.path();
        runner = std::make_unique<HeadlessRunner>(settings);
        // The fakes are in place before the component is created, so its start-up already meets
        // them.
        ServiceScript::usePlatformServices({ads, consent, game});
        service = runner->scene().createNode("Services")->addComponent<ServiceScript>();
        // Set before the first step, so a question asked in the first frame is collected as well.
        service->askQuestion = [this](const QuestionContent& question) { questions.push_back(question); };
        runner->step();
    }
    void TearDown() override {
        // The platform services and the listeners outlive the fixture unless removed here, and the
        // listeners hold a pointer to it.
        ServiceScript::usePlatformServices({});
        GameEvent::clearForTesting();
    }

    // Start-up has run: the consent flow, and both kinds of ad loaded (12 s and 14 s after start).
    void startUp() { runner->runFor(14.5); }
    void wait(double seconds) { runner->runFor(seconds); }

    struct Raised {
        std::string event, name;
        bool operator==(const Raised&) const = default;
    };

    TemporaryFolder saves{"services"};
    LogCapture log;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
    std::shared_ptr<FakeGameService> game = std::make_shared<FakeGameService>();
    // Declared after the folder and the fakes, so it is destroyed before them and they last as
    // long as the running game.
    std::unique_ptr<HeadlessRunner> runner;
    // Owned by its node in the runner's scene, so it is valid only while the runner exists.
    ServiceScript* service = nullptr;
    std::vector<QuestionContent> questions;
    std::vector<Raised> raised;
};

}  // namespace bl::testing
