/*
 * Turns an asset's JSON document into a tree of Nodes with their components. buildObject()
 * recurses through the document: it creates or clones a node, applies its placement, attaches it,
 * then handles overrides, components and children in that order. The JsonFieldReader of each
 * component is kept in readers_, so that build() can resolve references against the finished tree.
 * The steps share problem_, and once something is reported there the work stops and build()
 * returns null. Neither problem_ nor objects_ is reset by build(), so a builder serves one asset.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "engine/assets/AssetPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/InQuotes.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace bl {

namespace {
constexpr std::array<std::string_view, 11> kObjectKeys = {
    "name", "prefab", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "overrides"};
// What an override may change of an object inside a prefab copy.
constexpr std::array<std::string_view, 6> kOverrideKeys = {"tag",      "layer",    "active",
                                                           "position", "rotation", "components"};

std::string objectLabel(const std::string& path) { return "object " + inQuotes(path); }

// Writes part by part, so a failure can leave out half filled; the callers then return without
// using it.
bool toVec3(const AssetJson& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!assetJsonToFloat(value[i], out[i])) return false;
    return true;
}

// The objects of a tree, counted only up to limit + 1 (the caller needs to know no more than "too many").
size_t countObjects(const Node& node, size_t limit) {
    // With limit 3 and a root that has five childless children, the count goes 1, 2, 3, 4 and the
    // last two children are not visited. The loop condition also keeps limit - count from wrapping
    // below zero.
    size_t count = 1;
    for (size_t i = 0; i < node.childCount() && count <= limit; ++i)
        count += countObjects(*node.child(i), limit - count);
    return count;
}

// An absent key gives nullptr, but a key written as null gives a pointer to a null value. So
// "tag": null is reported as a wrong type and not taken as left out.
const AssetJson* member(const AssetJson& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

TemplateBuilder::TemplateBuilder(std::string assetPath, PrefabLoader loadPrefab)
    : assetPath_(std::move(assetPath)), loadPrefab_(std::move(loadPrefab)) {}

TemplateBuilder::~TemplateBuilder() = default;

std::unique_ptr<Node> TemplateBuilder::build(const AssetJson& document) {
    buildObject(document, nullptr, "", 0);
    // References wait for the whole tree because a path may name an object that comes later in the
    // document.
    for (auto& reader : readers_) {
        if (problem_.failed()) break;
        reader->resolveReferences(*root_);
    }
    // The readers refer to the caller's document and to variables inside the tree's components, so
    // they are dropped before build() returns.
    readers_.clear();
    // A partly built tree is not handed out; null tells the caller to look at the problem.
    if (problem_.failed()) root_.reset();
    return std::move(root_);
}

// path goes in as a label by position, such as "Room/children[2]", and becomes "Room/Door" once
// the name is known, so messages and the paths of children use names. Without "name", a plain
// object is called "Node", the root is named from the asset path, and a prefab copy keeps the
// prefab's name. A null result means that a problem was reported.
std::unique_ptr<Node> TemplateBuilder::createNode(const AssetJson& object, Node* parent, const std::string& parentPath,
                                                  std::string& path) {
    std::string name = parent ? "Node" : std::string(assetName(assetPath_));
    const AssetJson* givenName = member(object, "name");
    if (givenName) {
        if (!givenName->is_string()) {
            problem_.report(objectLabel(path) + ": \"name\" must be a string, found " + describeJsonKind(*givenName));
            return nullptr;
        }
        name = givenName->get<std::string>();
        path = parent ? parentPath + "/" + name : name;
    }
    const AssetJson* prefab = member(object, "prefab");
    if (!prefab) {
        path = parent ? parentPath + "/" + name : name;
        if (!countIn(1, path)) return nullptr;
        return std::make_unique<Node>(name);
    }
    if (!prefab->is_string()) {
        problem_.report(objectLabel(path) + ": \"prefab\" must be an asset path, found " + describeJsonKind(*prefab));
        return nullptr;
    }
    const std::string prefabPath = prefab->get<std::string>();
    if (auto bad = assetPathProblem(prefabPath)) {
        problem_.report(objectLabel(path) + ": prefab path " + inQuotes(prefabPath) + " is not allowed: " + *bad);
        return nullptr;
    }
    std::string why;
    std::shared_ptr<const Node> source = loadPrefab_(prefabPath, why);
    // The text in why follows the prefab's path in the message, so it has to read as the rest of
    // that sentence.
    if (!source) {
        problem_.report(objectLabel(path) + ": prefab " + inQuotes(prefabPath) + " " + why);
        return nullptr;
    }
    // Counted before cloning, so a tree that is too large is not copied at all. path is empty when
    // the root is given the name "", and the prefab's path then serves as the label.
    if (!countIn(countObjects(*source, maxObjects), path.empty() ? prefabPath : path)) return nullptr;
    // The loaded prefab is const and held by a shared_ptr, so this asset changes a clone of its
    // own.
    std::unique_ptr<Node> copy = Scene::cloneTree(*source);
    if (givenName) copy->setName(name);
    path = parent ? parentPath + "/" + copy->name() : copy->name();
    return copy;
}

// Adds to a running total for the whole asset, so prefabs that fit one by one can exceed the limit
// together. Exactly maxObjects objects are still allowed.
bool TemplateBuilder::countIn(size_t objects, const std::string& path) {
    objects_ += objects;
    if (objects_ <= maxObjects) return true;
    problem_.report(objectLabel(path) + ": the asset would hold more than " + std::to_string(maxObjects) +
                    " objects (prefabs copied into prefabs multiply)");
    return false;
}

// Sets only what the keys name, so a prefab copy keeps its other values. It returns at the first
// bad value with earlier ones already applied, which does not matter because build() drops the
// tree after a problem.
void TemplateBuilder::applyPlacement(const AssetJson& object, Node& node, const std::string& path) {
    auto problem = [&](std::string_view key, std::string_view expected, const AssetJson& found) {
        problem_.report(objectLabel(path) + ": " + inQuotes(key) + " must be " + std::string(expected) + ", found " +
                        describeJsonKind(found));
    };
    if (const AssetJson* tag = member(object, "tag")) {
        if (!tag->is_string()) return problem("tag", "a string", *tag);
        node.setTag(tag->get<std::string>());
    }
    if (const AssetJson* layer = member(object, "layer")) {
        // is_number_integer() refuses 3.0. An unsigned value too large for int64_t reads as
        // negative and fails the lower bound.
        if (!layer->is_number_integer() || layer->get<int64_t>() < 0 || layer->get<int64_t>() > 31)
            return problem("layer", "a whole number from 0 to 31", *layer);
        node.setLayer(layer->get<int>());
    }
    if (const AssetJson* active = member(object, "active")) {
        if (!active->is_boolean()) return problem("active", "true or false", *active);
        node.setActive(active->get<bool>());
    }
    glm::vec3 v{0.0f};
    if (const AssetJson* position = member(object, "position")) {
        if (!toVec3(*position, v)) return problem("position", "[x, y, z]", *position);
        node.setLocalPosition(v);
    }
    if (const AssetJson* rotation = member(object, "rotation")) {
        if (!toVec3(*rotation, v)) return problem("rotation", "[x, y, z] in degrees", *rotation);
        node.setLocalEulerAngles(v);
    }
    if (const AssetJson* scale = member(object, "scale")) {
        // One number scales all three axes: 2 gives (2, 2, 2).
        float uniform = 1.0f;
        if (assetJsonToFloat(*scale, uniform))
            v = glm::vec3(uniform);
        else if (!toVec3(*scale, v))
            return problem("scale", "[x, y, z] or one number", *scale);
        node.setLocalScale(v);
    }
}

// A null parent marks the root, which ends up in root_ and is labelled with the asset path until
// its name is known.
void TemplateBuilder::buildObject(const AssetJson& object, Node* parent, const std::string& parentPath, size_t index) {
    std::string path = parent ? parentPath + "/children[" + std::to_string(index) + "]" : assetPath_;
    if (!object.is_object()) {
        const std::string what = parent ? objectLabel(path) : "the asset";
        return problem_.report(what + " must be a JSON object, found " + describeJsonKind(object));
    }
    std::unique_ptr<Node> created = createNode(object, parent, parentPath, path);
    if (!created) return;
    // Checked after createNode(), so the message can show the object's name instead of its
    // position.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
            return problem_.report(objectLabel(path) + ": unknown key " + inQuotes(it.key()));
    applyPlacement(object, *created, path);
    if (problem_.failed()) return;

    // This pointer stays valid when ownership moves to the parent or to root_, and the steps below
    // work through it.
    Node* node = created.get();
    if (parent)
        parent->adoptChild(std::move(created));
    else
        root_ = std::move(created);

    // Runs before the object's own children are added, so an override path can match only objects
    // that came with the prefab.
    if (const AssetJson* overrides = member(object, "overrides")) {
        if (!member(object, "prefab")) return problem_.report(objectLabel(path) + ": \"overrides\" need a \"prefab\"");
        applyOverrides(*overrides, *node, path);
        if (problem_.failed()) return;
    }
    if (const AssetJson* components = member(object, "components")) {
        if (!components->is_array())
            return problem_.report(objectLabel(path) + ": \"components\" must be an array, found " +
                                   describeJsonKind(*components));
        for (size_t i = 0; i < components->size() && !problem_.failed(); ++i)
            addComponent((*components)[i], *node, path, i);
    }
    if (const AssetJson* children = member(object, "children")) {
        if (!children->is_array())
            return problem_.report(objectLabel(path) + ": \"children\" must be an array, found " +
                                   describeJsonKind(*children));
        for (size_t i = 0; i < children->size() && !problem_.failed(); ++i) buildObject((*children)[i], node, path, i);
    }
}

// The component reaches the node only if its type is registered, its fields were read without a
// problem and the record holds no field it did not ask for. Otherwise the component and its reader
// are destroyed on return.
void TemplateBuilder::addComponent(const AssetJson& record, Node& node, const std::string& path, size_t index) {
    const std::string where = objectLabel(path) + ", components[" + std::to_string(index) + "]";
    if (!record.is_object())
        return problem_.report(where + ": expected a component record {\"type\": …}, found " +
                               describeJsonKind(record));
    const AssetJson* type = member(record, "type");
    if (!type || !type->is_string())
        return problem_.report(where + ": \"type\" must be a string naming a component type");
    const std::string typeName = type->get<std::string>();
    const ComponentRegistry::Factory* factory = ComponentRegistry::instance().find(typeName);
    if (!factory) return problem_.report(objectLabel(path) + ": unknown component type " + inQuotes(typeName));
    const std::string context = objectLabel(path) + ", component " + inQuotes(typeName);
    const AssetJson* enabled = member(record, "enabled");
    if (enabled && !enabled->is_boolean())
        return problem_.report(context + ": \"enabled\" must be true or false, found " + describeJsonKind(*enabled));

    // Kept on the heap because reference callbacks can hold the reader's address, as those of
    // readComponent() do, and readers_ may move its elements as it grows.
    auto reader = std::make_unique<JsonFieldReader>(record, context, problem_);
    std::unique_ptr<Component> component;
    try {
        component = (*factory)(*reader);
    } catch (const std::exception& e) {
        // An exception from a component's readFields() becomes a problem, so it ends this build
        // like any bad field.
        problem_.report(context + ": reading its fields failed: " + e.what());
    } catch (...) {
        problem_.report(context + ": reading its fields failed");
    }
    if (problem_.failed()) return;
    if (!component) return problem_.report(context + ": could not be created");
    // A typing slip in a field name is an error, like one in an object key.
    if (const auto unread = reader->unreadFields(); !unread.empty())
        return problem_.report(context + ": unknown field " + inQuotes(unread.front()));
    // Only false has an effect; true or an absent key leaves the component as its factory made it.
    if (enabled && !enabled->get<bool>()) component->setEnabled(false);
    // Moving the unique_ptr does not move the component, so references the reader has queued to
    // its members stay valid.
    node.addComponent(std::move(component));
    readers_.push_back(std::move(reader));
}

// Each key is a path of child names below the copy. At least one step is taken, so the copy's own
// root cannot be named here; the object's own keys change that one.
void TemplateBuilder::applyOverrides(const AssetJson& overrides, Node& copy, const std::string& path) {
    if (!overrides.is_object())
        return problem_.report(objectLabel(path) +
                               ": \"overrides\" must map object paths inside the prefab to "
                               "changes, found " +
                               describeJsonKind(overrides));
    for (auto it = overrides.begin(); it != overrides.end() && !problem_.failed(); ++it) {
        const std::string& inside = it.key();
        const std::string where = objectLabel(path) + ", override " + inQuotes(inside);
        Node* target = &copy;
        // For "Seat/Leg", the first slash is at 4, so the name is "Seat" and start becomes 5. No
        // slash follows, so the name is "Leg", start becomes 9, past the size of 8, and the loop
        // ends. A trailing slash adds a step that looks for a child with an empty name.
        for (size_t start = 0; target && start <= inside.size();) {
            const size_t slash = std::min(inside.find('/', start), inside.size());
            const std::string_view name = std::string_view(inside).substr(start, slash - start);
            Node* found = nullptr;
            // Among children of the same name, the first one wins.
            for (size_t i = 0; i < target->childCount() && !found; ++i)
                if (target->child(i)->name() == name) found = target->child(i);
            target = found;
            start = slash + 1;
        }
        if (!target) return problem_.report(where + ": the prefab has no object there");
        const AssetJson& change = it.value();
        if (!change.is_object())
            return problem_.report(where + ": must be an object, found " + describeJsonKind(change));
        // Stricter than for objects: "name", "scale" and "children" are among the keys refused, so
        // applyPlacement() gets no scale from an override.
        for (auto key = change.begin(); key != change.end(); ++key)
            if (std::find(kOverrideKeys.begin(), kOverrideKeys.end(), key.key()) == kOverrideKeys.end())
                return problem_.report(where + ": unknown key " + inQuotes(key.key()));
        const std::string targetPath = path + "/" + inside;
        applyPlacement(change, *target, targetPath);
        if (problem_.failed()) return;
        if (const AssetJson* components = member(change, "components")) {
            if (!components->is_array())
                return problem_.report(where + ": \"components\" must be an array, found " +
                                       describeJsonKind(*components));
            // The records are applied in order, so when two name the same type, the later one
            // overwrites the fields both set.
            for (size_t i = 0; i < components->size() && !problem_.failed(); ++i)
                overrideComponent((*components)[i], *target, targetPath, i);
        }
    }
}

// The record's fields read into the object's first component of that type; the fields left out keep the
// prefab's values.
void TemplateBuilder::overrideComponent(const AssetJson& record, Node& node, const std::string& path, size_t index) {
    const std::string where = objectLabel(path) + ", components[" + std::to_string(index) + "]";
    const AssetJson* type = record.is_object() ? member(record, "type") : nullptr;
    if (!type || !type->is_string())
        return problem_.report(where + ": an override names the component it changes with \"type\"");
    const std::string typeName = type->get<std::string>();
    // Matching by type name matters beyond choosing the component: the rereader made by
    // ComponentRegistry::add<T>() casts to T without a check.
    Component* existing = nullptr;
    for (const auto& component : node.components())
        if (!existing && component->typeName() == typeName) existing = component.get();
    if (!existing) return problem_.report(where + ": the prefab's object has no " + inQuotes(typeName) + " to change");
    const ComponentRegistry::Rereader* reread = ComponentRegistry::instance().findRereader(typeName);
    // A type registered with a factory alone has no way to read fields into an existing component.
    if (!reread) return problem_.report(where + ": a " + inQuotes(typeName) + " cannot be changed by an override");
    const std::string context = objectLabel(path) + ", component " + inQuotes(typeName);
    const AssetJson* enabled = member(record, "enabled");
    if (enabled && !enabled->is_boolean())
        return problem_.report(context + ": \"enabled\" must be true or false, found " + describeJsonKind(*enabled));
    auto reader = std::make_unique<JsonFieldReader>(record, context, problem_);
    try {
        (*reread)(*existing, *reader);
    } catch (const std::exception& e) {
        return problem_.report(context + ": reading its fields failed: " + e.what());
    }
    // The component in the copy may be partly changed by now, but the prefab's own tree is
    // untouched and build() discards the copy.
    if (problem_.failed()) return;
    if (const auto unread = reader->unreadFields(); !unread.empty())
        return problem_.report(context + ": unknown field " + inQuotes(unread.front()));
    // Unlike in addComponent(), true is applied as well, so an override can switch on a component
    // that the prefab has switched off.
    if (enabled) existing->setEnabled(enabled->get<bool>());
    // References in an override are resolved from the root of the asset being built, not from the
    // prefab's root, so their paths must start there.
    readers_.push_back(std::move(reader));
}

}  // namespace bl
