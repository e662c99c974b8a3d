/*
 * Saves a bug report on a tap and shows the outcome on the button's own label. The saving itself
 * is done by a function that the running program places in saver(), one slot shared by all
 * buttons. The folder it answers is kept in savedIn_, and LocalizeMenu builds the label from that,
 * so the place is still shown after a change of language.
 */
#include "game/ui/BugReportButton.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binding.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Text.h"
#include "game/localisation/Words.h"
#include "game/ui/MenuPanelMethods.h"

namespace bl {

BugReportButton::Saver& BugReportButton::saver() {
    static Saver save;
    return save;
}

void BugReportButton::readFields(FieldReader& reader) { reader.readComponent("Label", Label); }

void BugReportButton::remapReferences(const ReferenceMap& map) { map.remap(Label); }

GameEventData BugReportButton::LocalizeMenu(GameEventData e) {
    if (!Label) return e;
    if (savedIn_.empty())
        Label->setText(Words::local(Words::bugReportWords));
    else
        Label->setText(Words::local(Words::bugReportSavedWords) + "\n" + savedIn_);
    return e;
}

void BugReportButton::SaveBugReport() {
    // An empty slot means that nothing can be saved in this run. savedIn_ stays as it was, so the
    // next LocalizeMenu replaces this notice.
    if (!saver()) {
        if (Label) Label->setText(Words::local(Words::bugReportUnavailableWords));
        return;
    }
    // The first call fetches the stored function, the second runs it.
    savedIn_ = saver()();
    // The folder as the player finds it: inside the save folder.
    const std::string saves = Engine::current().platform().dataFolder() + "/";
    // rfind with position 0 tests for a prefix only: with saves "/data/", "/data/reports/1"
    // becomes "reports/1", while a folder elsewhere keeps its full path.
    if (savedIn_.rfind(saves, 0) == 0) savedIn_ = savedIn_.substr(saves.size());
    Log::info("Bug report: " + savedIn_);
    LocalizeMenu(GameEventData());
}

void registerBugReportButton() {
    ComponentRegistry::instance().add<BugReportButton>();
    registerMenuSoundMethod("BugReportButton");
    MethodRegistry::instance().add("BugReportButton", "SaveBugReport", [](Component& c, const EventValue&) {
        static_cast<BugReportButton&>(c).SaveBugReport();
    });
}

}  // namespace bl
