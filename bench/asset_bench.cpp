// Asset figures: copying a 300-object room template into the scene (goal: at most 0.5 ms once the
// asset is parsed), and, for comparison, the first parse and build of the same asset.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/MemoryAssetSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"

namespace {

// Stand-ins of the usual room content: a coloured shape, a collider and a puzzle script with references.
class BenchShape : public bl::Cloneable<BenchShape> {
public:
    std::string_view typeName() const override { return "BenchShape"; }
    // The shelf shapes written by roomJson give a size but neither kind nor color, so this runs
    // both with all three keys in the JSON and with size alone.
    void readFields(bl::FieldReader& reader) {
        reader.read("kind", kind);
        reader.read("size", size);
        reader.read("color", color);
    }
    std::string kind = "box";
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};
};

class BenchCollider : public bl::Cloneable<BenchCollider> {
public:
    std::string_view typeName() const override { return "BenchCollider"; }
    void readFields(bl::FieldReader& reader) {
        reader.read("center", center);
        reader.read("size", size);
    }
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

class BenchPuzzle : public bl::Cloneable<BenchPuzzle, bl::Behaviour> {
public:
    std::string_view typeName() const override { return "BenchPuzzle"; }
    void readFields(bl::FieldReader& reader) { reader.read("parts", parts); }
    // In a copied room the handles must lead to the copy's own items and not to those of the
    // template. The loop takes each part by reference so that the handle held in the vector is the
    // one remapped. With the room below that is 286 handles for each copy.
    void remapReferences(const bl::ReferenceMap& map) override {
        for (auto& part : parts) map.remap(part);
    }
    std::vector<bl::Handle<bl::Node>> parts;
};

// Both counts also set the length of the puzzle's parts list, which has one entry per item: 13 *
// 22 = 286.
constexpr int kShelves = 13;
constexpr int kItemsPerShelf = 22;  // 1 root + 13 shelves + 286 items = 300 objects

// Builds the asset text in nested loops that grow two strings side by side: the JSON of the
// objects and the quoted paths that lead to them. Shelf items go into the shelf's children, while
// the paths of all shelves end up in one flat list for the puzzle on the root.
std::string roomJson() {
    std::string shelves;
    std::string shelfPaths;
    for (int s = 0; s < kShelves; ++s) {
        const std::string shelf = "Shelf" + std::to_string(s);
        std::string items;
        std::string itemPaths;
        for (int i = 0; i < kItemsPerShelf; ++i) {
            const std::string item = "i_R__Item" + std::to_string(s) + "_" + std::to_string(i);
            // The comma is put before every entry except the first, which keeps the array valid
            // JSON without a trailing comma. Items whose index divides by 3 get the tag "Item": 0,
            // 3, up to 21, so 8 on each shelf and 104 in the room.
            items += std::string(i ? "," : "") + R"({"name": ")" + item + R"(", "tag": ")" +
                     (i % 3 ? "Untagged" : "Item") + R"(", "position": [)" + std::to_string(i) +
                     R"(, 0.5, 0], "rotation": [0, 45, 0],
                "components": [{"type": "BenchShape", "kind": "box", "size": [0.4, 0.4, 0.4], "color": "#a0522d"},
                               {"type": "BenchCollider", "size": [0.4, 0.4, 0.4]}]})";
            // The path starts below the root, for example "Shelf0/i_R__Item0_0", and has to repeat
            // the names written into the objects exactly. It is made from the same two strings, so
            // a renamed shelf or item stays in step.
            itemPaths += std::string(i ? "," : "") + "\"" + shelf + "/" + item + "\"";
        }
        shelves += std::string(s ? "," : "") + R"({"name": ")" + shelf + R"(", "position": [0, )" + std::to_string(s) +
                   R"(, 5], "scale": [1, 1, 0.5], "components": [{"type": "BenchShape", "size": [10, 0.1, 1]}],
            "children": [)" +
                   items + "]}";
        shelfPaths += std::string(s ? "," : "") + itemPaths;
    }
    return R"({"name": "BenchRoom", "components": [{"type": "BenchPuzzle", "parts": [)" + shelfPaths +
           R"(]}], "children": [)" + shelves + "]}";
}

// Each call gives a new store with its own in-memory source, so nothing loaded through one store
// is cached in the next. The component types go into a registry shared by the whole process, so a
// static initialiser adds them once, on the first call, however often the benchmarks come back
// here.
std::unique_ptr<bl::AssetStore> makeStore() {
    static const bool registered = [] {
        bl::ComponentRegistry::instance().add<BenchShape>();
        bl::ComponentRegistry::instance().add<BenchCollider>();
        bl::ComponentRegistry::instance().add<BenchPuzzle>();
        return true;
    }();
    (void)registered;
    auto files = std::make_unique<bl::MemoryAssetSource>();
    // The source holds the name with its .json ending, while the benchmarks ask the store for
    // "Rooms/BenchRoom" without it.
    files->add("Rooms/BenchRoom.json", roomJson());
    return std::make_unique<bl::AssetStore>(std::move(files));
}

void countObjects(benchmark::State& state, const bl::Node& room) {
    int objects = 0;
    // The cast is there because the walk hands out mutable nodes. The lambda only counts, so the
    // shared template stays as it was.
    const_cast<bl::Node&>(room).forEachInTree([&objects](bl::Node&) { ++objects; });
    state.counters["objects"] = objects;
}

// The figure with the goal: a copy of the cached template, woken in the scene.
void BM_InstantiateParsedRoom(benchmark::State& state) {
    auto store = makeStore();
    bl::Scene scene;
    // Loading here parses the asset before the timed loop starts, and the count shows in the
    // report that the room really has its 300 objects.
    countObjects(state, *store->load("Rooms/BenchRoom"));
    for (auto _ : state) {
        bl::Node* room = store->instantiate("Rooms/BenchRoom", scene);
        benchmark::DoNotOptimize(room);
        // Removal is kept off the clock but has to happen in every pass. Otherwise rooms would
        // pile up in the scene and later copies would be made under different conditions from the
        // first.
        state.PauseTiming();
        scene.destroy(room);
        scene.flushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateParsedRoom)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyParsedRoom(benchmark::State& state) {
    auto store = makeStore();
    bl::Scene scene;
    store->load("Rooms/BenchRoom");
    for (auto _ : state) {
        // Copy and removal are timed together here, which also leaves out the cost of stopping and
        // restarting the timer in each pass.
        scene.destroy(store->instantiate("Rooms/BenchRoom", scene));
        scene.flushDestroyed();
    }
}
BENCHMARK(BM_InstantiateAndDestroyParsedRoom)->Unit(benchmark::kMicrosecond);

// For comparison: reading, parsing and building the template the first time.
void BM_FirstParseOfRoom(benchmark::State& state) {
    for (auto _ : state) {
        // A new store in each pass forces a real parse, as a second load from the same store could
        // come from its cache. The time therefore also covers makeStore, including writing the
        // JSON text.
        auto store = makeStore();
        benchmark::DoNotOptimize(store->load("Rooms/BenchRoom"));
    }
}
BENCHMARK(BM_FirstParseOfRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
