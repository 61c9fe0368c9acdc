/*
 * Builds a full game world over a temporary user folder, with the network time, the monotonic
 * clock and the app restart replaced by objects a test can script or read. The constructor sets up
 * the world and its components, then the hub and services, then the player state and the login
 * scene. Tests reach the doubles through raw pointers whose owners are the hub, the network clock
 * and the services. Time passes only when a test pumps frames, either in fixed game-time steps or
 * at wall-clock pace.
 */
#include "ServicesFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateFile.h"
#include "engine/ui/UIComponents.h"
#include "game/online/ServiceComponents.h"
#include "game/online/ServicesObject.h"
#include "game/online/StoreCloudSave.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupComponents.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/widgets/PresentationComponents.h"
#include "game/values/AppFolders.h"
#include "game/values/Scene.h"

#include <thread>

namespace Testing {

// The result is built when the request is made, so changing `Date` while an answer is pending
// affects only later requests. The answer goes through the hub's delivery after `Delay`, which
// means a test has to run frames before it sees anything.
void ScriptedTimeSource::Request(std::function<void(Services::TimeFetchResult)> answer)
{
    ++Requests;
    Services::TimeFetchResult result { Date, Date ? "" : "scripted failure" };
    auto answers = _hub.Answers();
    Services::ServiceAnswers::Call call;
    call.Delay = Delay;
    answers.Later(call, [answer = std::move(answer), result] { answer(result); });
}

ServicesFixture::ServicesFixture()
{
    Engine::WorldSettings settings;
    settings.userDataDir = _userDir.Path();
    settings.dataRoots = Values::AppFolders::DataRoots();
    settings.seed = 7;
    _world = std::make_unique<Engine::World>(std::move(settings));
    _world->GetPreferences().SetInt("Language", 1);
    // The scenes get empty builders: loading one changes the active index, which is what the tests
    // read, without building any content.
    for (int index : { Values::Scene::loginScene, Values::Scene::mainScene, Values::Scene::matchingScene,
             Values::Scene::battleScene }) {
        _world->GetScenes().Register(index, "scene" + std::to_string(index), [](Engine::World&, Engine::Scene&) {});
    }
    auto& registry = _world->GetSystem<Engine::ComponentRegistry>();
    Engine::UI::RegisterComponents(registry);
    UI::RegisterPopupComponents(registry);
    UI::RegisterPresentationComponents(registry);
    Services::RegisterServiceComponents(registry);
    Engine::TemplateFile::AddSource(*_world);
    _design = std::make_unique<Meta::DesignData>(*_world);
    _context.Add(*_design);

    Services::ServiceHub& hub = Hub();
    Services::ServiceSettings service = Services::ServiceSettings::ForUserFolder(_userDir.Path());
    service.TimePage.clear();
    hub.Configure(service);
    auto monotonic = std::make_unique<ManualMonotonic>();
    // Each double's raw pointer is taken before its `unique_ptr` is moved away; afterwards the
    // local pointer is null. Moving ownership does not move the object, so the pointers stay good.
    _monotonic = monotonic.get();
    auto clock = std::make_unique<Services::NetworkClock>(std::move(monotonic));
    _clock = clock.get();
    hub.UseClock(*_clock);
    auto time = std::make_unique<ScriptedTimeSource>(hub);
    _time = time.get();
    hub.UseTimeSource(std::move(time));
    auto restarter = std::make_unique<RecordingRestarter>();
    _restarter = restarter.get();
    hub.UseRestarter(std::move(restarter));

    // The hub was given this clock by reference above. Ownership passes to the services here and
    // the address stays the same.
    _services.Clock = std::move(clock);
    _services.Cloud = std::make_unique<Services::StoreCloudSave>(*_world);
    _services.FillLocal(_userDir.Path(), hub.Results());
    _context.Add(_services);
    // The player state takes the services, so it is made only once their clock, cloud and local
    // parts are filled in.
    _state = std::make_unique<Save::PlayerState>(*_world, _services);
    _context.Add(*_state);

    LoadScene(Values::Scene::loginScene);
    Engine::GameObject& root = _world->Instantiate("ViewMaker");
    // Tests change scenes later on, and the UI root has to survive those loads.
    _world->DontDestroyOnLoad(root);
}

ServicesFixture::~ServicesFixture()
{
    // Objects go first, while the state, design data and services they may use still exist. The
    // state leaves the context before it is freed, and the world goes last because the design data
    // and the state were both built on it.
    _world->DestroyAllObjects();
    _context.Remove<Save::PlayerState>();
    _state.reset();
    _design.reset();
    _world.reset();
}

Engine::GameObject& ServicesFixture::MakeServicesObject()
{
    Engine::GameObject& object = Services::MakeServicesObject(*_world);
    _world->FlushPending();
    return object;
}

void ServicesFixture::LoadScene(int index)
{
    _world->GetScenes().LoadScene(index);
    _world->FlushPending();
}

int ServicesFixture::ActiveScene() const
{
    return _world->GetScenes().GetActiveSceneIndex();
}

void ServicesFixture::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        _world->Frame(Engine::Clock::HeadlessFrame);
    }
}

void ServicesFixture::RunFor(double seconds)
{
    // The end is measured on the game clock in whole frames, so a run can overshoot by part of a
    // frame. Zero or negative seconds run no frame.
    const Engine::Ticks end = _world->GetClock().Now() + Engine::SecondsToTicks(seconds);
    while (_world->GetClock().Now() < end) {
        _world->Frame(Engine::Clock::HeadlessFrame);
    }
}

void ServicesFixture::RunRealTime(double seconds)
{
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = std::chrono::steady_clock::now();
        // Each frame is given the wall time that really passed since the previous one, so game
        // time keeps pace even when the sleep runs long.
        _world->Frame(Engine::SecondsToTicks(std::chrono::duration<double>(now - last).count()));
        last = now;
    }
}

bool ServicesFixture::IsShown(std::string_view objectName)
{
    const UI::PopupPool& pool = UI::PopupPool::Instance(*_world);
    for (const auto& stack : { pool.ClosableStack(), pool.NonClosableStack() }) {
        for (const UI::BasePopup* popup : stack) {
            if (popup->GetGameObject().GetName() == objectName) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Testing
