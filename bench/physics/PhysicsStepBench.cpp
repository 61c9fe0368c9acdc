// One trigger physics step on a lane: 60 units, each with a moving attack box (a
// trigger) and a body box, the two sides on the lane's layers and walking into each
// other. Each benchmark iteration is one step, timed by hand so the units' movement
// between steps stays outside the figure; the counters give the median and the 95th
// percentile of the step times in microseconds.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

// Builds a world with an empty scene, spreads the units along the lane and then moves them by
// hand, calling the physics system's step directly instead of running world frames. A counting
// component on every attack box adds to one total shared by the whole run. After the loop that
// total is divided by the number of samples, and the percentiles are taken from the same samples.
constexpr int Units = 60;
constexpr float LaneLength = 40.0f;

class RangeCounter : public Engine::Component, public Engine::ITriggerReceiver {
public:
    explicit RangeCounter(std::int64_t& events)
        : _events(events)
    {
    }
    void OnTriggerEnter(Engine::BoxCollider&) override { ++_events; }
    void OnTriggerExit(Engine::BoxCollider&) override { ++_events; }

private:
    std::int64_t& _events;
};

struct Unit {
    Engine::GameObject* root;
    float speed;
};

Engine::BoxCollider& AddBox(
    Engine::GameObject& parent, const char* name, int layer, Engine::Vec2 size, Engine::Vec2 offset, bool trigger)
{
    Engine::GameObject& child = parent.CreateChild(name);
    child.SetLayer(layer);
    auto& box = child.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(trigger);
    return box;
}

double Percentile(std::vector<double> samples, double fraction)
{
    // Truncates instead of rounding, so four samples at 0.5 give index 1, the lower of the two
    // middle ones. nth_element puts just this position in its sorted place, which is enough here
    // and cheaper than a full sort. At least one sample is needed.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

void SixtyTriggersSixtyBodies(benchmark::State& state)
{
    Engine::WorldSettings settings;
    settings.userDataDir = std::filesystem::temp_directory_path() / "veltrana-bench";
    Engine::World world(settings);
    world.GetScenes().Register(0, "bench", [](Engine::World&, Engine::Scene&) {});
    world.GetScenes().LoadScene(0);
    world.FlushPending();

    auto& physics = world.GetSystem<Engine::Physics2D>();
    auto& layers = physics.GetLayerMatrix();
    // Everything is switched off first, since doing it later would wipe the two pairs below.
    // Attack layer 7 then meets body layer 8 and attack layer 9 meets body layer 6, so a unit
    // pairs only with the other side, and never body with body.
    layers.SetAll(false);
    layers.SetCollision(7, 8, true);
    layers.SetCollision(9, 6, true);

    std::int64_t events = 0;
    std::vector<Unit> units;
    for (int i = 0; i < Units; ++i) {
        const bool mine = i % 2 == 0;
        Engine::GameObject& root = world.CreateObject("Unit");
        const float x = LaneLength * static_cast<float>(i) / Units;
        root.GetTransform().SetLocalPosition({ x, 0.3f * static_cast<float>(i % 3) });
        const float reach = 1.0f + static_cast<float>(i % 4);
        const float facing = mine ? 1.0f : -1.0f;
        // The offset keeps the near edge of a centred box 0.5 in front of the unit whatever its
        // reach: with reach 3 the centre is 2 ahead and the box covers 0.5 to 3.5. The sign of
        // `facing` mirrors this for the other side.
        AddBox(root, "AttackCollider", mine ? 7 : 9, { reach, 1.0f }, { facing * (reach + 1.0f) * 0.5f, 0.5f }, true);
        root.Find("AttackCollider")->AddComponent<RangeCounter>(events);
        AddBox(root, "BodyCollider", mine ? 6 : 8, { 0.8f, 1.2f }, { 0.0f, 0.6f }, false);
        units.push_back({ &root, facing * (1.0f + 0.1f * static_cast<float>(i % 5)) });
    }

    const float step = static_cast<float>(Engine::Clock::FixedDeltaTime());
    std::vector<double> samples;
    samples.reserve(1 << 20);
    for (auto _ : state) {
        for (Unit& unit : units) {
            Engine::Transform& t = unit.root->GetTransform();
            Engine::Vec2 p = t.GetLocalPosition();
            p.x += unit.speed * step;
            // A unit leaving one end comes back at the other (40.01 becomes 0.01), so the sides
            // keep meeting however many iterations run. One correction is enough, as a step moves
            // a unit by far less than the lane's length.
            if (p.x > LaneLength) {
                p.x -= LaneLength;
            } else if (p.x < 0.0f) {
                p.x += LaneLength;
            }
            t.SetLocalPosition(p);
        }
        const auto start = std::chrono::steady_clock::now();
        physics.OnPhysicsStep();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e6);
    }
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p95_us"] = Percentile(samples, 0.95);
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
    state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(samples.size());
}

// Manual time makes the benchmark use the values given to SetIterationTime; otherwise the movement
// loop would be counted too.
BENCHMARK(SixtyTriggersSixtyBodies)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
