/*
 * Builds the normal login scene, then adds an object whose routine asks for the interactive
 * sign-in 0.2 seconds after it starts.
 */
#include "game/app/SignInReview.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/LoginScene.h"
#include "game/online/GooglePlayGameServiceAPI.h"

namespace App {

namespace {

// Opens the interactive sign-in once the login scene has started.
class OpenChooser final : public Engine::Component {
public:
    void Start() override { StartRoutine(Open()); }

private:
    Engine::Routine Open()
    {
        co_await Wait(0.2);
        // With no service in the world the request is skipped and the plain login scene remains.
        if (auto* games = Services::GooglePlayGameServiceAPI::Instance(GetWorld())) {
            games->SignIn();
        }
    }
};

} // namespace

void BuildSignInReview(Engine::World& world, Engine::Scene& scene)
{
    BuildLoginScene(world, scene);
    world.CreateObject("SignInReview").AddComponent<OpenChooser>();
}

} // namespace App
