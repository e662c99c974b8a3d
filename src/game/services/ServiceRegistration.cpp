// Registers the service component types with the asset loader, and the methods their buttons call.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/GameModules.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/AdCardsView.h"
#include "game/services/LeaderboardScreen.h"
#include "game/services/ServiceLabel.h"
#include "game/services/ServiceScript.h"

namespace bl {
namespace {

// Enters the service components in the ComponentRegistry and, under a type name and a method name,
// the calls their buttons make. addMethod wraps a member function without arguments in a callable
// that takes a Component and ignores the event value. Its static_cast is unchecked, so the type
// string and T must mean the same class.
template <class T>
void addMethod(const std::string& type, const std::string& method, void (T::*call)()) {
    MethodRegistry::instance().add(
        type, method, [call](Component& component, const EventValue&) { (static_cast<T&>(component).*call)(); });
}

}  // namespace

void registerServiceComponents() {
    auto& components = ComponentRegistry::instance();
    components.add<ServiceScript>();
    components.add<AdCardsView>();
    components.add<AchievementsScreen>();
    components.add<LeaderboardScreen>();
    components.add<ServiceLabel>();

    // The two strings are the key a call is registered under. Renaming the C++ method alone leaves
    // that key valid; changing a string cuts off whatever still uses the old one.
    addMethod<ServiceScript>("ServiceScript", "ShowInterstitialAd", &ServiceScript::ShowInterstitialAd);
    addMethod<ServiceScript>("ServiceScript", "OpenAchieveBoard", &ServiceScript::OpenAchieveBoard);
    addMethod<ServiceScript>("ServiceScript", "OpenLeaderBoard", &ServiceScript::OpenLeaderBoard);
    addMethod<AdCardsView>("AdCardsView", "OnInterstitialClose", &AdCardsView::OnInterstitialClose);
    addMethod<AdCardsView>("AdCardsView", "OnRewardedClose", &AdCardsView::OnRewardedClose);
    addMethod<AdCardsView>("AdCardsView", "OnConsentAgree", &AdCardsView::OnConsentAgree);
    addMethod<AdCardsView>("AdCardsView", "OnConsentDecline", &AdCardsView::OnConsentDecline);
    addMethod<AchievementsScreen>("AchievementsScreen", "Close", &AchievementsScreen::Close);
    // Close is declared in the ServiceScreen base. Naming T explicitly lets the base's member
    // pointer convert to one of the screen class.
    addMethod<LeaderboardScreen>("LeaderboardScreen", "Close", &LeaderboardScreen::Close);
}

}  // namespace bl
