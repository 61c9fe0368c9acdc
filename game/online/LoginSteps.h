#pragma once

namespace Services {

// How far the sign-in chain has got.
enum class LoginSteps : int {
    Login = 0, // signing in to the store's game services
    BackendLogin = 1, // signing in to the authentication service
    OpenSaveGame = 2, // opening the cloud saved game for reading
    LoadGame = 3, // reading the cloud saved game
    OpenMain = 4, // loading the lobby
    End = 5, // done; the lobby is up
};

} // namespace Services
