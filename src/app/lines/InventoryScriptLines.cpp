// Play-script lines about the inventory: tapping a slot, what is held, what is selected.
#include <string>
#include <vector>

#include "app/lines/GameScriptLines.h"
#include "engine/input/Picker.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/testing/InventoryTestRoom.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Compares node names exactly and returns the first match in items() order, so of two slots with
// the same name only the earlier is found. Null means either no inventory or no such item; tapSlot
// checks for the inventory first to tell the two apart.
ItemButton* heldSlot(const std::string& item) {
    InventoryController* inventory = InventoryController::Instance();
    if (!inventory) return nullptr;
    // An entry can be empty, so it is tested before its node is read.
    for (const auto& slot : inventory->items())
        if (slot && slot->node()->name() == item) return slot.get();
    return nullptr;
}

// "A, B, C" or "nothing".
std::string heldItems() {
    // The separator is added only once the list has text: slots named Key and Lamp give "Key,
    // Lamp". Without an inventory the result is "nothing", as with an empty one.
    std::string list;
    if (InventoryController* inventory = InventoryController::Instance())
        for (const auto& slot : inventory->items())
            if (slot) list += (list.empty() ? "" : ", ") + slot->node()->name();
    return list.empty() ? "nothing" : list;
}

// Presses the slot's button where a player would: the centre of its rectangle, if picking finds the
// button there.
ScriptOutcome tapSlot(ScriptContext& context, const ScriptLine& line) {
    const std::string& item = line.arg(0);
    if (!InventoryController::Instance()) return ScriptOutcome::failed("there is no inventory in the scene");
    ItemButton* slot = heldSlot(item);
    if (!slot) return ScriptOutcome::failed("no inventory slot holds " + quoted(item) + " (held: " + heldItems() + ")");
    // The tap is aimed at the slot's CurrentButton, not at the slot's own node, so the rectangle,
    // visibility and picking checks below all concern that button.
    Node* button = slot->CurrentButton.get();
    const auto* rect = button ? button->getComponent<RectTransform>() : nullptr;
    if (!rect) return ScriptOutcome::failed("the slot of " + quoted(item) + " has no button");
    if (!button->activeInHierarchy()) return ScriptOutcome::failed("the slot of " + quoted(item) + " is hidden");
    const Camera* camera = Camera::main();
    if (!camera) return ScriptOutcome::failed("there is no main camera to tap through");

    const glm::vec3 screen = camera->worldToScreenPoint(rect->worldCenter());
    const glm::vec2 pixel{screen.x, screen.y};
    const glm::vec2 size = context.runner.screenSize();
    // The far edges are exclusive: on a screen 800 wide, x = 799.5 passes and x = 800 is off the
    // screen.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y)
        return ScriptOutcome::failed("the slot of " + quoted(item) + " is off the screen");
    // Picking at the same pixel that will be tapped shows whether something else would take the
    // touch; if so, the script fails with the path of that object.
    const PickHit hit = Picker::pick(context.runner.scene(), pixel);
    if (!hit.lands(*button)) {
        const Node* other = hit.node();
        return ScriptOutcome::failed("a tap on the slot of " + quoted(item) + " would hit " +
                                     (other ? quoted(other->path()) : std::string("nothing")));
    }
    // Done means only that the tap was made. What it changed is for a later line such as `expect
    // selected` to check.
    context.runner.tap(pixel);
    return ScriptOutcome::done();
}

ScriptOutcome expectItem(ScriptContext&, const ScriptLine& line) {
    const std::string& item = line.arg(0);
    if (heldSlot(item)) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(quoted(item) + " held", heldItems() + " held");
}

// Passes as well when the scene has no inventory, since heldSlot then returns null.
ScriptOutcome expectNoItem(ScriptContext&, const ScriptLine& line) {
    const std::string& item = line.arg(0);
    if (!heldSlot(item)) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(quoted(item) + " not held", heldItems() + " held");
}

ScriptOutcome expectSelected(ScriptContext&, const ScriptLine& line) {
    const std::string& wanted = line.arg(0);
    InventoryController* inventory = InventoryController::Instance();
    const std::string selected = inventory ? inventory->SelectedItemName() : std::string();
    // An empty selection is reported as "none", so `expect selected none` holds when nothing is
    // selected and also when there is no inventory.
    const std::string found = selected.empty() ? "none" : selected;
    if (found == wanted) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(wanted, found);
}

}  // namespace

void addInventoryScriptLines(ScriptCommands& commands) {
    // The inventory test room's script, for play scripts run over the inventory's test assets.
    registerInventoryTestRoom();
    commands.setHandler("slot", tapSlot);
    commands.setHandler("expect item", expectItem);
    commands.setHandler("expect no-item", expectNoItem);
    commands.setHandler("expect selected", expectSelected);
}

}  // namespace bl
