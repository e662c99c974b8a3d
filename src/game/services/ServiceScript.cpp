// The service object: consent and ads on their start-up delays, the ad rate limits, rewards as
// events, and achievements and scores passed to the game service.
#include "game/services/ServiceScript.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/services/AdUnitIds.h"
#include "game/services/GameServiceIds.h"
#include "game/services/StandInServices.h"
#include "game/ui/MainMenuController.h"

namespace bl {
namespace {

PlatformServices& nextServices() {
    static PlatformServices services;
    return services;
}

// The achievement each of these triggers earns, in the order the table was drawn up.
std::vector<std::pair<std::string, std::string>> buildAchieveDependency() {
    using Ids = GameServiceIds;
    // GetAchieve() compares the left-hand names exactly, so their spelling, odd as some of it is,
    // must stay equal to the triggers the game model reports.
    return {
        {"TimeEnginePart1Insert", Ids::TimeEnginePart1InsertAch},
        {"TimeEnginePart2Insert", Ids::TimeEnginePart2InsertAch},
        {"TimeEnginePart3Insert", Ids::TimeEnginePart3InsertAch},
        {"TimeEnginePart4Insert", Ids::TimeEnginePart4InsertAch},
        {"TimeEnginePart5Insert", Ids::TimeEnginePart5InsertAch},
        {"TimeEnginePart6Insert", Ids::TimeEnginePart6InsertAch},
        {"StorageAllBoxesIsRemoved", Ids::StorageAllBoxesIsRemovedAch},
        {"Room637PuzzleSolved", Ids::Room637PuzzleSolvedAch},
        {"Room588PuzzleSolved", Ids::Room588PuzzleSolvedAch},
        {"Room412PuzzleSolved", Ids::Room412PuzzleSolvedAch},
        {"PorchLiftIsFixed", Ids::PorchLiftIsFixedAch},
        {"PorchPolybiusCardInsert", Ids::PorchPolybiusCardInsertAch},
        {"PolybiusGet300Points", Ids::PolybiusGet300PointsAch},
        {"LabaratoryIsFirstVizit", Ids::LabaratoryIsFirstVizitAch},
        {"LabaratoryPortalActivate", Ids::LabaratoryPortalActivateAch},
        {"BarBarmenAllQuestsSolved", Ids::BarBarmenAllQuestsSolvedAch},
        {"GarageCarNozzleInsert", Ids::GarageCarNozzleInsertAch},
        {"GarageCarWheelInsert", Ids::GarageCarWheelInsertAch},
        {"GarageCarTimeEngineInsert", Ids::GarageCarTimeEngineInsertAch},
        {"CourtyardWirePuzzleIsSolved", Ids::CourtyardWirePuzzleIsSolvedAch},
        {"BasementValvePuzzleIsSolved", Ids::BasementValvePuzzleIsSolvedAch},
        {"Room103FlashDriveInsert", Ids::Room103FlashDriveInsertAch},
        {"WorkshopToCourtyardDoorUnlock", Ids::WorkshopToCourtyardDoorUnlockAch},
        {"PorchToRoom412DoorUnlock", Ids::PorchToRoom412DoorUnlockAch},
        {"PorchToRoom588DoorUnlock", Ids::PorchToRoom588DoorUnlockAch},
        {"PorchToRoom637DoorUnlock", Ids::PorchToRoom637DoorUnlockAch},
        {"LTP_Enable", Ids::LTPEnableAch},
    };
}

}  // namespace

ServiceScript::ServiceScript() : achieveDependency_(buildAchieveDependency()) {}

void ServiceScript::usePlatformServices(PlatformServices services) { nextServices() = std::move(services); }

DeviceTime ServiceScript::now() { return Engine::current().platform().localTime(); }

double ServiceScript::secondsSince(const DeviceTime& time) {
    return static_cast<double>(now().epochSeconds() - time.epochSeconds());
}

void ServiceScript::Awake() {
    // A rejected duplicate leaves here, without services and without touching the reporters of the
    // registered instance.
    if (!registerSingleton()) return;
    interUnitId = AdUnitIds::Android_InterAd;
    rewardUnitId = AdUnitIds::Android_AwardAd;
    // The counts start full, so these times matter only once a count has been used up; the first
    // ads do not wait for them.
    awardTimer = interTimer = now();

    // Assigned on each Awake(), so a replacement has to be set after it.
    askQuestion = [](const QuestionContent& question) {
        if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowQuestion(question);
    };
    services_ = nextServices();
    if (!services_.ads) services_.ads = StandInServices::ads();
    if (!services_.consent) services_.consent = StandInServices::consent();
    if (!services_.game) services_.game = StandInServices::game();

    Handle<ServiceScript> self(this);
    GameModel::Instance().setTriggerReporter([self](const std::string& trigger) {
        if (self) self->GetAchieve(trigger);
    });
    GameModel::Instance().setScoreReporter([self](int score) {
        if (self) self->SetBestScore(score);
    });
}

void ServiceScript::Start() {
    Engine::current().tweens().delayedCall(
        2.0f, [this] { InitializeAddsService(); }, node());
}

void ServiceScript::OnDestroy() {
    // Only the registered instance clears the reporters; otherwise destroying a duplicate would
    // cut off the live one.
    if (Instance() != this) return;
    GameModel::Instance().setTriggerReporter({});
    GameModel::Instance().setScoreReporter({});
}

void ServiceScript::InitializeAddsService() {
    Handle<ServiceScript> self(this);
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    services_.consent->Update(parameters, [self](AdResult error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
    services_.ads->Initialize([] {});
    auto& tweens = Engine::current().tweens();
    // Counted from this call, which itself comes 2 seconds after Start(): the interstitial is
    // requested at about 12 seconds and the rewarded ad at about 14.
    tweens.delayedCall(
        10.0f, [this] { CreateNewInterAd(); }, node());
    tweens.delayedCall(
        12.0f, [this] { CreateNewRewardAd(); }, node());
}

void ServiceScript::OnConsentInfoUpdated(const AdResult& error) {
    // An AdResult holds a value only on failure, and then the form step is not scheduled.
    if (error) {
        Log::error(error->message);
        return;
    }
    // Runs 8 seconds after the consent answer, so at the earliest about 10 seconds after Start().
    Engine::current().tweens().delayedCall(
        8.0f, [this] { LoadAndShowForm(); }, node());
}

void ServiceScript::LoadAndShowForm() {
    services_.consent->LoadAndShowConsentFormIfRequired([](AdResult error) {
        if (error) Log::error(error->message);
    });
}

void ServiceScript::CreateNewInterAd() {
    // The old ad is released before a new one is requested; the member then stays empty until the
    // load callback fills it.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    AdRequest request;
    request.keywords.insert(interUnitId);
    Handle<ServiceScript> self(this);
    services_.ads->LoadInterstitial(interUnitId, request, [self](std::shared_ptr<InterstitialAd> ad, AdResult error) {
        if (!self) return;
        if (!ad || error) {
            Log::error("interstitial ad failed to load an ad with error : " + (error ? error->message : ""));
            // No retry is scheduled: the next ShowInterstitialAd() finds no ad and requests one
            // again.
            return;
        }
        Log::info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
        self->interstitialAd = ad;
        // Captures the component's handle and not ad, because a shared pointer held in the ad's
        // own event would keep the ad alive.
        ad->OnAdFullScreenContentClosed.add([self] {
            if (self) self->CreateNewInterAd();
        });
    });
}

void ServiceScript::CreateNewRewardAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    AdRequest request;
    request.keywords.insert(rewardUnitId);
    Handle<ServiceScript> self(this);
    services_.ads->LoadRewarded(rewardUnitId, request, [self](std::shared_ptr<RewardedAd> ad, AdResult error) {
        if (!self) return;
        if (!ad || error) {
            Log::error("Rewarded ad failed to load an ad with error : " + (error ? error->message : ""));
            return;
        }
        Log::info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
        self->rewardedAd = ad;
        ad->OnAdFullScreenContentClosed.add([self] {
            if (self) self->CreateNewRewardAd();
        });
    });
}

void ServiceScript::ShowInterstitialAd() {
    // If the load answers at once, this same call can show the ad; otherwise it serves a later
    // call.
    if (!interstitialAd) CreateNewInterAd();
    // The refill needs both an empty count and the full delay. With a limit of 1 and a delay of
    // 600, a call 599 seconds after the last ad shows nothing, and one at 600 seconds sets the
    // count back to 1.
    if (interAdLimit <= 0 && secondsSince(interTimer) >= INTER_DELAY_TIME) interAdLimit = INTER_AD_LIMIT;
    if (interstitialAd && interstitialAd->CanShowAd() && interAdLimit > 0) {
        interstitialAd->Show();
        --interAdLimit;
        interTimer = now();
    }
}

void ServiceScript::ShowAwardAd(const std::string& hintName) {
    if (!rewardedAd) CreateNewRewardAd();
    // The timer restarts with each ad shown, so the wait runs from the last of the three. Ads at
    // 0, 100 and 200 seconds use up the count; a try at 700 is refused, since 500 seconds have
    // passed, and one at 800 refills to 3 and leaves 2. A partly used count is not topped up,
    // however long the pause.
    if (awardAdLimit <= 0 && secondsSince(awardTimer) >= AWARD_DELAY_TIME) awardAdLimit = AWARD_AD_LIMIT;
    if (rewardedAd && rewardedAd->CanShowAd() && awardAdLimit >= 1) {
        Handle<ServiceScript> self(this);
        // hintName is captured by value, so the reward callback does not depend on the caller's
        // string still existing.
        rewardedAd->Show([self, hintName](const AdReward&) {
            if (self) self->grantReward(hintName);
        });
        // Counted when the ad is shown, whether or not the reward is then earned.
        --awardAdLimit;
        awardTimer = now();
        return;
    }
    // Reached for any reason the ad was not shown: none loaded, not ready to show, or the count
    // used up. The player gets the same message for each.
    Log::info("Rewarded ad refused for " + hintName);
    QuestionContent refusal;
    refusal.Message = Words::local(Words::rewardAdFailed);
    refusal.YesName = Words::local(Words::okWords);
    if (askQuestion) askQuestion(refusal);
}

void ServiceScript::grantReward(const std::string& hintName) {
    rewardHintData = GameEventData::withName(hintName);
    // A std::string comparison, so by content: "FreeToolAds" gives the free point event and any
    // other name the hint event.
    const char* eventName = hintName == FREE_TOOL_REWARD ? GameEvent::ON_UNLOCK_FREE_POINT : GameEvent::ON_UNLOCK_HINT;
    Log::info("Reward earned for " + hintName + ": " + eventName);
    // The delayed event carries its own copy, so another reward within the 0.4 seconds cannot
    // change what this one delivers.
    const GameEventData data = rewardHintData;
    Engine::current().tweens().delayedCall(
        0.4f, [eventName, data] { GameEvent::DispatchEvent(eventName, data); }, node());
}

void ServiceScript::GetAchieve(const std::string& achieveIDs) {
    // Takes the first match; a trigger that is not in the table earns nothing and is passed over
    // without a log line.
    for (const auto& [trigger, achievement] : achieveDependency_)
        if (trigger == achieveIDs) {
            services_.game->UnlockAchievement(achievement);
            return;
        }
}

// Passes on each reported score as it is; duplicates and ranking are left to the game service.
void ServiceScript::SetBestScore(int value) { services_.game->SubmitScore(GameServiceIds::PolybiusLeaderBord, value); }

void ServiceScript::OpenAchieveBoard() { services_.game->ShowAchievementsUI(); }

void ServiceScript::OpenLeaderBoard() { services_.game->ShowLeaderboardUI(GameServiceIds::PolybiusLeaderBord); }

}  // namespace bl
