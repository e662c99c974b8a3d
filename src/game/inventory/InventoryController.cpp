// The inventory bar: taking, selecting, removing and saving the items the player carries.
#include "game/inventory/InventoryController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryOutlets.h"
#include "game/inventory/ItemScaleRules.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomProperties.h"

namespace bl {

namespace {
// Keeps the carried items as an ordered list of slots, where a slot's index alone decides its
// place in the bar. Taking an item builds a slot, flies a copy of the object into it, then lines
// up the slots and hands their names to the model; removal ends with the same two steps. A
// selection arrives as an event that carries a slot name, so names tie together the bar, the saved
// list and the item assets. Awake has to load the slot template before Start rebuilds the bar,
// because without it no item can be added.
constexpr glm::vec3 SLOT_ROTATION{-20.0f, 20.0f, 20.0f};
constexpr glm::vec3 SLOT_LANDING{0.0f, 0.0f, -35.0f};
constexpr float FLIGHT_ARC_HEIGHT = 80.0f;
constexpr glm::vec2 ARROW_REST{40.0f, 80.0f};
constexpr float ARROW_FADE = 0.15f;

TweenSystem& tweens() { return Engine::current().tweens(); }

// The Name in the properties wins over the node's own name, so an instance made in loadInventory
// is known by its asset name whatever its node is called.
std::string itemNameOf(const Node& target) {
    const auto* props = target.getComponent<RoomProperties>();
    return props ? props->Name : target.name();
}

// A fresh box collider fitted to the copy's shapes, in place of the ones it brought along.
BoxCollider& refitCollider(Node& copy) {
    for (BoxCollider* old : copy.getComponents<BoxCollider>()) copy.destroyComponent(old);
    auto* collider = copy.addComponent<BoxCollider>();
    collider->fitToShapes();
    return *collider;
}
}  // namespace

void InventoryController::readFields(FieldReader& reader) {
    reader.readComponent("selectArrow", selectArrow);
    reader.readComponent("barBack", barBack);
}

void InventoryController::remapReferences(const ReferenceMap& map) {
    map.remap(selectArrow);
    map.remap(barBack);
}

void InventoryController::Awake() {
    // When registration is refused, nothing more is set up, so this instance adds no second
    // listener for the select event.
    if (!registerSingleton()) return;
    itemHolderSample = Engine::current().assets().load(ResourcesModel::ITEM_HOLDER);
    GameEvent::AddEventListener(GameEvent::ON_SELECT_ITEM,
                                GameEventDispatcher::bind<&InventoryController::onSelectItem>(this));
}

void InventoryController::Start() {
    loadInventory();
    // Needed even after loading: with an empty saved list no item is added, and the plate would
    // not be sized at all.
    fitBarBack();
}

// The bar's plate spans the slots held (one slot's room when empty), from the bar's right end, so an empty
// or short bar leaves the room in sight on a dense screen, where the whole bar is drawn large.
void InventoryController::fitBarBack() {
    if (!barBack) return;
    // Zero slots count as one: none or one gives 70 * 1 + 6 = 76 units, three give 216.
    const float slots = static_cast<float>(std::max<size_t>(itemsArray.size(), 1));
    barBack->setSize({SLOT_SPACING * slots + BAR_BACK_MARGIN, barBack->height()});
}

// Slots run leftwards from the bar's right end: id 0 lies at x = -30, id 1 at -100, id 8 at -590.
// The step of 70 has to match SLOT_SPACING, or the plate no longer fits the slots.
glm::vec2 InventoryController::positionById(int id) { return {-30.0f - 70.0f * static_cast<float>(id), 30.0f}; }

bool InventoryController::Contain(std::string_view value) const { return GetItemByName(value) != nullptr; }

ItemButton* InventoryController::GetItemByName(std::string_view value) const {
    // The search is by substring, so "Cap1" finds "TakingCap1", and an empty value matches the
    // first live slot. Slots whose handle has gone empty are passed over.
    for (const auto& slot : itemsArray)
        if (slot && slot->node()->name().find(value) != std::string::npos) return slot.get();
    return nullptr;
}

bool InventoryController::IsFull() const { return static_cast<int>(itemsArray.size()) >= MAX_SIZE; }

std::string InventoryController::SelectedItemName() const {
    return selectedItem ? selectedItem->node()->name() : std::string();
}

ItemButton* InventoryController::AddItemToInventory(Node* target) {
    if (!target || !target->compareTag(ResourcesModel::TAG_ITEM)) return nullptr;
    const std::string name = itemNameOf(*target);
    // Asked before the full check, so taking something already held ends silently even when nine
    // slots are in use.
    if (Contain(name)) return nullptr;
    if (auto* props = target->getComponent<RoomProperties>()) props->InInventory = true;
    if (IsFull()) {
        InventoryOutlets::showMessage(Words::local(Words::fullInventoryWords));
        return nullptr;
    }
    if (!itemHolderSample) return nullptr;

    Scene& scene = Engine::current().scene();
    Node* slotNode = scene.instantiate(*itemHolderSample, node());
    // The slot takes the item's name, which later serves for lookup, for the click event and for
    // the saved list.
    slotNode->setName(name);
    slotNode->setLocalScale(glm::vec3(1.0f));
    slotNode->setPosition(node()->position());
    // The slot is not in the list yet, so the present size is its future index: with three held it
    // gets id 3, at x = -240.
    if (auto* rect = slotNode->getComponent<RectTransform>())
        rect->setAnchoredPosition3D({positionById(static_cast<int>(itemsArray.size())), 0.0f});
    auto* slot = slotNode->getComponent<ItemButton>();
    if (!slot) {
        // A template without an ItemButton is no use as a slot; the half-built node is removed so
        // that it does not stay in the bar.
        scene.destroy(slotNode);
        return nullptr;
    }

    // Cloned after the target's properties were marked, so the copy carries InInventory too and
    // the close-up view sizes it as a bar item. It starts where the object stands and only then
    // moves under the slot, which makes its local position the way it has to fly.
    Node* copy = scene.instantiate(*target, target->parent(), target->position(), target->rotation());
    copy->setParent(slotNode, true);
    copy->setName(name);
    // Hidden only after cloning, so that the copy is made from an object that is still active.
    target->setActive(false);
    slot->CurrentObject = copy;
    const BoxCollider& collider = refitCollider(*copy);

    if (Node* button = slot->CurrentButton.get()) {
        button->setLocalScale(glm::vec3(0.0f));
        // The button waits 0.4 s and then grows for 0.6 s, so it stands at full size one second
        // after the take.
        tweens().scaleLocal(button, 1.0f, 0.6f).ease(Easing::OutBack).delay(0.4f);
    }
    // A fitted box of 3 by 1.5 gives a scale of 0.75 / 300 * 6000 = 15, so the longer side ends up
    // 45 units long.
    flyIntoSlot(*copy, ItemScaleRules::slotScale(collider.size().x, collider.size().y));

    // The slot must be listed before the next two calls, as they place and save just what the list
    // holds.
    itemsArray.emplace_back(slot);
    updateItemPositions();
    updateInventoryListInModel();
    if (!GameModel::Instance().IsFirstStart()) InventoryOutlets::playSound(AudioList::TakeItem);
    return slot;
}

void InventoryController::flyIntoSlot(Node& copy, float scale) {
    const glm::vec3 p = copy.localPosition();
    // On a first start the duration is zero. Otherwise it grows with distance: from (400, 600, 0)
    // the way is about 721 units and takes about 0.13 s.
    const float d = GameModel::Instance().IsFirstStart() ? 0.0f : ItemScaleRules::flightDuration(p);
    // One point serves as both controls of the curve: half way to the slot's origin and 80 units
    // higher, so (400, 600, 0) gives (200, 380, 0).
    const glm::vec3 control{p.x / 2.0f, p.y / 2.0f + FLIGHT_ARC_HEIGHT, p.z / 2.0f};
    tweens().pathLocal(&copy, control, control, SLOT_LANDING, d).ease(Easing::InOutSine);
    tweens().rotateLocal(&copy, SLOT_ROTATION, d).ease(Easing::InOutSine);
    tweens().scaleLocal(&copy, scale, d).ease(Easing::InOutSine);
}

void InventoryController::updateItemPositions() {
    fitBarBack();
    for (size_t i = 0; i < itemsArray.size(); ++i) {
        Node* slotNode = itemsArray[i] ? itemsArray[i]->node() : nullptr;
        if (!slotNode) continue;
        // A slot may still be sliding to an earlier place; that move is dropped so that two tweens
        // do not pull at it.
        tweens().kill(slotNode);
        tweens()
            .moveLocal(slotNode, {positionById(static_cast<int>(i)), 0.0f}, 0.22f)
            .ease(Easing::InOutSine)
            .delay(static_cast<float>(i) * 0.08f);
    }
}

void InventoryController::updateInventoryListInModel() {
    GameModel& model = GameModel::Instance();
    // While this holds, the bar is filled without writing, so the model's list is not replaced by
    // a half-filled one.
    if (model.IsFirstStart()) return;
    std::vector<std::string> names;
    for (const auto& slot : itemsArray)
        if (slot) names.push_back(slot->node()->name());
    model.SetInventoryList(std::move(names));
}

void InventoryController::RemoveItem(ItemButton* target) {
    if (!target) return;
    auto it = std::find(itemsArray.begin(), itemsArray.end(), Handle<ItemButton>(target));
    // A slot leaves the list as soon as its removal begins, so a second request during the
    // shrinking ends here.
    if (it == itemsArray.end()) return;
    // Erased before updateItemPositions runs, which would otherwise kill the shrink tween and with
    // it the callback that destroys the slot.
    itemsArray.erase(it);
    Node* slotNode = target->node();
    tweens().kill(slotNode);
    Handle<Node> doomed(slotNode);
    tweens().scaleLocal(slotNode, 0.0f, 0.3f).ease(Easing::InSine).onComplete([doomed] {
        if (doomed) Engine::current().scene().destroy(doomed.get());
    });
    updateItemPositions();
    updateInventoryListInModel();
}

void InventoryController::RemoveItemByName(std::string_view value) { RemoveItem(GetItemByName(value)); }

void InventoryController::RemoveSelectedItem() { RemoveItem(selectedItem.get()); }

void InventoryController::DeselectItem() {
    if (!selectedItem) return;
    // The mark goes out at once, but with an arrow image the selection itself is held until the
    // fade is over.
    selectedItem->setSelected(false);
    Image* arrow = selectArrow ? selectArrow->node()->getComponent<Image>() : nullptr;
    if (!arrow) {
        selectedItem.reset();
        return;
    }
    Handle<InventoryController> self(this);
    fadeAlpha(*arrow, 0.0f, ARROW_FADE).from(1.0f).onComplete([self] {
        if (!self) return;
        self->selectedItem.reset();
        if (RectTransform* rect = self->selectArrow.get()) {
            rect->setAnchoredPosition(ARROW_REST);
            // Stops the bobbing, which showSelectArrow starts with no end of its own.
            tweens().kill(rect->node());
        }
    });
}

void InventoryController::ClearInventory() {
    for (const auto& slot : itemsArray)
        if (slot) Engine::current().scene().destroy(slot->node());
    itemsArray.clear();
}

GameEventData InventoryController::onSelectItem(GameEventData e) {
    // Clicks count only in the room state, so the selection cannot change while an item is shown
    // close up. The event is handed back unchanged on every path.
    if (GameState::CurrentState() != GameStates::RoomState) return e;
    const std::string name = e.name.value_or("");
    if (selectedItem && selectedItem->node()->name() == name) {
        // The close-up is asked for first, because DeselectItem clears the selection immediately
        // when there is no arrow image.
        if (ShadeController* shade = ShadeController::Instance())
            shade->SetItem(selectedItem->CurrentObject.get(), ShadeController::LOOK_TO_BOTTOM, "");
        DeselectItem();
        return e;
    }
    ItemButton* slot = GetItemByName(name);
    // An unknown name leaves the present selection as it is.
    if (!slot) return e;
    if (selectedItem) selectedItem->setSelected(false);
    selectedItem = slot;
    slot->setSelected(true);
    showSelectArrow(*slot);
    InventoryOutlets::playSound(AudioList::SelectItem);
    InventoryOutlets::removeAllMessages();
    return e;
}

void InventoryController::showSelectArrow(const ItemButton& slot) {
    RectTransform* arrow = selectArrow.get();
    const auto* slotRect = slot.node()->getComponent<RectTransform>();
    if (!arrow || !slotRect) return;
    const glm::vec2 at = slotRect->anchoredPosition();
    // For the slot with id 2, at (-170, 30), the arrow starts at y = 80 and bobs towards 90.
    arrow->setAnchoredPosition(at + glm::vec2(0.0f, 50.0f));
    tweens().kill(arrow->node());
    moveAnchored(*arrow, at + glm::vec2(0.0f, 60.0f), 0.3f).ease(Easing::InOutSine).loops(-1);
    if (auto* image = arrow->node()->getComponent<Image>()) fadeAlpha(*image, 1.0f, ARROW_FADE).from(0.0f);
}

void InventoryController::loadInventory() {
    Scene& scene = Engine::current().scene();
    AssetStore& assets = Engine::current().assets();
    // An own copy of the list, since adding items may replace the model's list while the loop is
    // running.
    const std::vector<std::string> names = GameModel::Instance().InventoryList();
    for (const std::string& name : names) {
        std::shared_ptr<const Node> asset = assets.load(std::string(ResourcesModel::ITEMS_FOLDER) + "/" + name);
        if (!asset) continue;
        // The template stays untouched: a stand-in instance gives its copy to the bar and goes.
        Node* item = scene.instantiate(*asset, node());
        auto* props = item->getComponent<RoomProperties>();
        // The properties must exist before the item is added: they supply its name and carry the
        // InInventory mark over to the copy.
        if (!props) props = item->addComponent<RoomProperties>();
        props->Name = name;
        if (!item->getComponent<Selectable>()) item->addComponent<Selectable>()->deselectOnFingerUp = true;
        item->setActive(true);
        // An asset without the item tag is refused here and gets no slot.
        AddItemToInventory(item);
        scene.destroy(item);
    }
}

}  // namespace bl
