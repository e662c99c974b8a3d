// The one service object: consent, interstitial and rewarded advertisements with their rate limits, and
// the achievements and leaderboard of the platform's game service. Results reach the game as events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DeviceTime.h"
#include "engine/scene/Component.h"
#include "game/core/GameEventData.h"
#include "game/core/SingletonBehaviour.h"
#include "game/services/AdsSdk.h"
#include "game/services/ConsentService.h"
#include "game/services/GameService.h"
#include "game/ui/QuestionContent.h"

namespace bl {

class FieldReader;

// The platform services the service object talks to. Any left empty is replaced by the game's own
// stand-in when the service object is created.
struct PlatformServices {
    std::shared_ptr<AdsSdk> ads;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<GameService> game;
};

class ServiceScript : public Cloneable<ServiceScript, SingletonBehaviour<ServiceScript>> {
public:
    static constexpr int AWARD_AD_LIMIT = 3;
    static constexpr int INTER_AD_LIMIT = 1;
    static constexpr int AWARD_DELAY_TIME = 600;
    static constexpr int INTER_DELAY_TIME = 600;
    static constexpr const char* FREE_TOOL_REWARD = "FreeToolAds";

    ServiceScript();

    std::string_view typeName() const override { return "ServiceScript"; }
    void readFields(FieldReader&) {}

    // The services the next service object will use (tests pass fakes; the game leaves it empty).
    static void usePlatformServices(PlatformServices services);

    // --- advertisements
    void ShowInterstitialAd();
    void ShowAwardAd(const std::string& hintName);

    // --- start-up and loading steps
    void InitializeAddsService();
    void OnConsentInfoUpdated(const AdResult& error);
    void LoadAndShowForm();
    void CreateNewInterAd();
    void CreateNewRewardAd();

    // --- achievements and the leaderboard
    void GetAchieve(const std::string& achieveIDs);
    void SetBestScore(int value);
    void OpenAchieveBoard();
    void OpenLeaderBoard();

    // The trigger → achievement table, in its order.
    const std::vector<std::pair<std::string, std::string>>& achieveDependency() const { return achieveDependency_; }

    // --- state, read by tests and play scripts
    std::shared_ptr<InterstitialAd> interstitialAd;
    std::shared_ptr<RewardedAd> rewardedAd;
    GameEventData rewardHintData;
    int awardAdLimit = AWARD_AD_LIMIT;
    int interAdLimit = INTER_AD_LIMIT;
    DeviceTime awardTimer;
    DeviceTime interTimer;
    std::string interUnitId;
    std::string rewardUnitId;

    const PlatformServices& services() const { return services_; }
    // Where the refusal of a rewarded ad is shown: the menu layer's question dialog unless replaced.
    std::function<void(const QuestionContent&)> askQuestion;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static DeviceTime now();
    static double secondsSince(const DeviceTime& time);
    void grantReward(const std::string& hintName);

    PlatformServices services_;
    std::vector<std::pair<std::string, std::string>> achieveDependency_;
};

}  // namespace bl
