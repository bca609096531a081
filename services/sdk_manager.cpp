#include "services/sdk_manager.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "framework/ldebug.h"

namespace services {

void SDKManager::InitSDK() {
  engine::Engine* engine = engine::Engine::Get();
  if (!engine) return;
  engine::Scene* persistent = engine->PersistentScene();
  if (!persistent || !persistent->Find(ObjectName)) engine::GameObject::Create(ObjectName)->DontDestroyOnLoad();
  framework::LDebug::Log("InitSDK...");
}

}  // namespace services
