// The settings panel's "Save a bug report" button: the program that records the session saves the
// recording so far, a screenshot and the log into a folder under the save folder, and the button's label
// then says where. A run that records nothing (a play script) says that no report can be saved here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class Text;

class BugReportButton : public Cloneable<BugReportButton, MenuRoot> {
public:
    // Saves a report and answers the folder it goes to; set by the program while it records a session.
    using Saver = std::function<std::string()>;
    static Saver& saver();

    std::string_view typeName() const override { return "BugReportButton"; }
    // "Label": the button's text.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    void SaveBugReport();

    Handle<Text> Label;

private:
    std::string savedIn_;  // the folder of the last report while the panel stays open
};

// The component and its "SaveBugReport" method, for the menu asset.
void registerBugReportButton();

}  // namespace bl
