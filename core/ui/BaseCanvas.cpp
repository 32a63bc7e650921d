/*
 * Points a view's canvas at the current UI camera on start and again after each scene load, until
 * the view is destroyed.
 */
#include "core/ui/BaseCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

#include "core/sound/SoundManager.h"
#include "core/ui/UICamera.h"

void BaseCanvas::bindToUICamera() {
    auto* canvas = getComponent<eng::ui::Canvas>();
    UICamera* ui = UICamera::Instance.get();
    if (canvas && ui && ui->camera()) canvas->setCamera(ui->camera());
}

void BaseCanvas::start() {
    bindToUICamera();
    sceneLoadHandler_ =
        eng::Engine::get().scenes().sceneLoaded.add([this](const std::string&) { bindToUICamera(); }, this);
    if (playSound && SoundManager::instance) SoundManager::playSound(&SoundManager::slide);
}

void BaseCanvas::onDestroy() {
    // The handler captures this, so it must not outlive the component; at shutdown the engine may
    // already be gone.
    if (sceneLoadHandler_ && eng::Engine::exists()) eng::Engine::get().scenes().sceneLoaded.remove(sceneLoadHandler_);
}
