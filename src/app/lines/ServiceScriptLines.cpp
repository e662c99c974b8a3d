// Play-script lines of the platform services: how the stand-in advertisements and consent form answer,
// which of their cards is on screen, and which of the game service's screens is open.
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/scene/Node.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/AdCardsView.h"
#include "game/services/LeaderboardScreen.h"
#include "game/services/ServiceScript.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

std::string shownCardName() { return AdCardsView::shownCardName(); }

std::string openServiceScreen() {
    if (AchievementsScreen* screen = AchievementsScreen::Instance(); screen && screen->isOpen()) return "achievements";
    if (LeaderboardScreen* screen = LeaderboardScreen::Instance(); screen && screen->isOpen()) return "leaderboard";
    return "none";
}

ScriptOutcome answerAds(ScriptContext&, const ScriptLine& line) {
    const std::string& answer = line.arg(0);
    StandInAnswers::ad() = answer == "reward"  ? StandInAnswers::Ad::Reward
                           : answer == "close" ? StandInAnswers::Ad::Close
                                               : StandInAnswers::Ad::Fail;
    return ScriptOutcome::done();
}

ScriptOutcome answerConsent(ScriptContext&, const ScriptLine& line) {
    const std::string& answer = line.arg(0);
    StandInAnswers::consent() = answer == "agree"     ? StandInAnswers::Consent::Agree
                                : answer == "decline" ? StandInAnswers::Consent::Decline
                                                      : StandInAnswers::Consent::Ask;
    // A form already on screen takes the answer now.
    if (AdCardsView* view = AdCardsView::Instance(); view && view->shownCard() == AdCardsView::Card::ConsentForm) {
        if (answer == "agree") view->OnConsentAgree();
        if (answer == "decline") view->OnConsentDecline();
    }
    return ScriptOutcome::done();
}

ScriptOutcome expectAd(ScriptContext&, const ScriptLine& line) {
    const std::string found = shownCardName();
    return found == line.arg(0) ? ScriptOutcome::done() : ScriptOutcome::mismatch(line.arg(0), found);
}

ScriptOutcome expectServiceScreen(ScriptContext&, const ScriptLine& line) {
    const std::string found = openServiceScreen();
    return found == line.arg(0) ? ScriptOutcome::done() : ScriptOutcome::mismatch(line.arg(0), found);
}

}  // namespace

void addServiceScriptLines(ScriptCommands& commands) {
    // A script is never held up by a form it did not ask about.
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    StandInAnswers::ad() = StandInAnswers::Ad::Player;
    commands.setHandler("ad", answerAds);
    commands.setHandler("consent", answerConsent);
    commands.add("expect ad interstitial|rewarded|consent|none", expectAd);
    // The services' own timers (the consent form, loading the next advertisement) are not motion.
    commands.addStartHook([](ScriptContext& context) {
        context.settleIgnores.push_back([](const Node& node) {
            const ServiceScript* services = ServiceScript::Instance();
            return services && services->node() == &node;
        });
    });
    commands.add("expect service achievements|leaderboard|none", expectServiceScreen);
}

}  // namespace bl
