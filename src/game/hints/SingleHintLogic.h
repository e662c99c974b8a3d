// The hint page panel: builds the page "Hints/" + key inside its scroll view and fills its labels.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class Node;
class ScrollView;

class SingleHintLogic : public Cloneable<SingleHintLogic, MenuRoot> {
public:
    std::string_view typeName() const override { return "SingleHintLogic"; }
    // "hintStaff" (the page's container), "Scroll" (the scroll view).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void SetHintData(const std::string& hintName);

    Handle<Node> hintStaff;
    Handle<ScrollView> Scroll;

protected:
    void OnDisable() override;

private:
    void removePage();
};

}  // namespace bl
