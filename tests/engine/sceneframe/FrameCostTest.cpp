// The frame loop at scale: thousands of objects, per-frame finds by path, tasks and timers. Counts heap allocations
// (what a frame costs in time is the bench's to measure). A plain build replaces operator new to count; the sanitizers
// own operator new and delete themselves, so under them the count comes from their allocation hooks instead.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MARLOWEN_SANITIZED 1
#endif
#endif

namespace {
std::atomic<long> g_allocations{0};
}

#ifdef MARLOWEN_SANITIZED
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
namespace {
[[maybe_unused]] const bool g_hooked = [] {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++g_allocations; },
                                              [](const volatile void*) {});
    return true;
}();
}  // namespace
#else
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

constexpr int kPanels = 50;
constexpr int kRowsPerPanel = 20;
constexpr int kCellsPerRow = 5;  // 50 × 20 × 5 cells and their parents: over 6000 objects.
constexpr int kFindsPerFrame = 100;
constexpr int kFrames = 300;

/// Moves a little each frame and looks something up by path, as screens do.
class Spinner : public engine::Component {
public:
    int frames = 0;
    engine::Object* found = nullptr;

protected:
    void Update() override {
        ++frames;
        transform().setLocalEulerAngles({0, 0, float(frames)});
        found = world().find("Panel7/Row3/Cell2");
    }
};

class Ticker : public engine::Component {
public:
    int ticks = 0;
    engine::Task Loop() {
        for (;;) {
            ++ticks;
            co_await engine::nextFrame();
        }
    }
};

TEST(FrameCost, ThousandsOfObjectsFindsAndTasksRunWithoutAllocating) {
    engine::World world;
    engine::Object& canvas = world.createObject("Canvas");
    std::vector<Spinner*> spinners;
    for (int p = 0; p < kPanels; ++p) {
        engine::Object& panel = world.createObject("Panel" + std::to_string(p), &canvas);
        for (int r = 0; r < kRowsPerPanel; ++r) {
            engine::Object& row = world.createObject("Row" + std::to_string(r), &panel);
            for (int c = 0; c < kCellsPerRow; ++c) {
                engine::Object& cell = world.createObject("Cell" + std::to_string(c), &row);
                cell.transform().setRect(true);
            }
            if (r % 4 == 0) spinners.push_back(&row.addComponent<Spinner>());
        }
    }
    auto& ticker = canvas.addComponent<Ticker>();
    ticker.startTask(ticker.Loop());
    int repeats = 0;
    ticker.invokeRepeating([&] { ++repeats; }, 0, 0.1f);
    world.addPhaseHook(engine::Phase::Tweens, base::Callback<>(ticker.lifetime(), [] {}));
    ASSERT_GT(world.objectCount(), 6000u);

    for (int i = 0; i < 5; ++i) {  // Warm up: lists and buffers reach their sizes.
        world.find("Row3/Cell2");
        world.step();
    }
    long before = g_allocations.load();
    ASSERT_GT(before, 0) << "allocations are not being counted";
    int found = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kFindsPerFrame; ++i) found += world.find("Row3/Cell2") != nullptr;
        world.step();
    }
    long allocations = g_allocations.load() - before;

    EXPECT_EQ(found, kFrames * kFindsPerFrame);
    EXPECT_EQ(spinners[0]->found, world.find("Panel7/Row3/Cell2"));
    EXPECT_EQ(ticker.ticks, kFrames + 5 + 1);  // Warm-up frames, measured frames and the first step.
    EXPECT_GT(repeats, 0);
    EXPECT_EQ(allocations, 0) << "the frame loop allocated";

    // Something blinks every frame, so no find can be remembered from one frame to the next.
    engine::Object& blink = *canvas.findChild("Panel0/Row1");
    for (int frame = 0; frame < kFrames; ++frame) {
        blink.setActive(frame % 2 == 0);
        for (int i = 0; i < kFindsPerFrame; ++i) found += world.find("Row3/Cell2") != nullptr;
        world.step();
    }
    EXPECT_EQ(found, 2 * kFrames * kFindsPerFrame) << "a find must see the tree as it is after each change";
}

/// A stored reference and a few numbers, as a symbol cell has.
class Cell : public engine::Component {
public:
    static void describe(engine::Type<Cell>& type) {
        type.field("m_iValue", &Cell::m_iValue).field("m_fScale", &Cell::m_fScale).field("m_icon", &Cell::m_icon);
    }
    int m_iValue = 0;
    float m_fScale = 1;
    engine::Ref<engine::Object> m_icon;
};

TEST(FrameCost, InstantiatingAndCloningATemplateOfFiftyObjects) {
    engine::registerType<Cell>("Bench::Cell");
    std::string children;
    for (int i = 0; i < 49; ++i) {
        if (i) children += ",";
        children +=
            R"({"name": "C)" + std::to_string(i) +
            R"(", "rect": {"pos": [1, 2], "size": [10, 10]}, "components": [{"type": "Bench::Cell", "fields": {"m_iValue": 3, "m_fScale": 0.5, "m_icon": "C0"}}]})";
    }
    engine::Template source(
        engine::Document::parse(
            R"({"kind": "template", "name": "Reel", "root": {"name": "Reel", "children": [)" + children + "]}}",
            "bench"),
        nullptr);
    engine::World world;
    constexpr int kCopies = 100;
    for (int i = 0; i < kCopies; ++i) world.instantiate(source);
    engine::Object& first = *world.activeScene().roots().front();
    for (int i = 0; i < kCopies; ++i) world.clone(first);
    EXPECT_EQ(world.objectCount(), size_t(2 * kCopies * 50));
}

}  // namespace
