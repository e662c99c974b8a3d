// The hint list panel: one entry per listed hint in catalogue order; a tap opens an unlocked hint's page
// or offers a rewarded advertisement for a locked one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/hints/HintContent.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class Node;
class Text;

class HintsLogic : public Cloneable<HintsLogic, MenuRoot> {
public:
    std::string_view typeName() const override { return "HintsLogic"; }
    // "HintMenuHeader", "CloseBtnText" (labels), "HintsListHolder", "HintExample" (objects).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    void updateHintList();
    void onHintSelected(const HintContent& hintData);
    GameEventData unlockHint(GameEventData e);
    void showSingleHint(const std::string& hintName);

    Handle<Text> HintMenuHeader;
    Handle<Text> CloseBtnText;
    Handle<Node> HintsListHolder;
    Handle<Node> HintExample;
    std::vector<Handle<Node>> HintList;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace bl
