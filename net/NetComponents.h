#pragma once
// Start-up wiring of the server client.

namespace mz {

class ComponentRegistry;

// "ConnectionManager" and "HttpManager". Both normally make their own objects on first
// use; registered so that scene data may name them too.
void RegisterNetComponents(ComponentRegistry& registry);

// Installs the sync client as the data layer's connection hook (ServiceHooks), so that
// queued actions and synchronisations reach the server. Call once at start-up.
void InstallNetServices();

}  // namespace mz
