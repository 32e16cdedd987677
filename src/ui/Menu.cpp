/*
 * Hands both buttons straight to the current engine and keeps no state.
 */
#include "ui/Menu.h"

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"

void Menu::ClickPlayButton() { engine::Engine::Current().LoadScene(GameConstentController::loadingSceneName); }

void Menu::QuitGame() { engine::Engine::Current().Quit(); }
