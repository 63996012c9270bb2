/*
 * Connects the foundation library to the game data by handing it callbacks for translations,
 * device language, audio settings and player values. The callbacks capture nothing and look up the
 * tables, native utilities or GameManager when they run, so installing them needs no loaded player
 * state.
 */
#include "data/DataComponents.h"

#include <memory>
#include <vector>

#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/InitScript.h"
#include "data/ParticleSystemPoolHook.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "foundation/AudioMgr.h"
#include "foundation/HashGenerator.h"
#include "foundation/ObjectPoolParticleHook.h"
#include "foundation/T.h"

namespace mz {

void RegisterDataComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, InitScript);
}

void InstallDataServices() {
    // Set first, so that log lines from the steps below already follow the build's setting.
    Log::SetDebugEnabled(BuildInfo::IS_DEBUG);

    // Pooled particle systems are reset when they come back to the pool.
    ObjectPoolParticleHook::Install(std::make_shared<ParticleSystemPoolHook>());

    T::SetTranslationsSource([] {
        std::vector<T::Language> languages;
        // This list is sorted by record id, so the languages are handed over in id order.
        for (const auto& entry : Constants::getTRANSLATIONSList()) {
            T::Language language;
            language.id = entry->id;
            language.codeAndroid = entry->codeAndroid;
            // Each pair is source text, then translation; swapping them would break the lookup by
            // English text.
            for (const auto& item : entry->translations)
                language.translations.emplace_back(item.original, item.translated);
            languages.push_back(std::move(language));
        }
        return languages;
    });
    T::SetDeviceLanguageSource([] { return ServiceHooks::Native().GetLanguage(); });

    // Settings are read anew on each call, so a later call sees changed values.
    AudioMgr::SetSettingsProvider([] {
        const GameDataSettings& s = GameManager::Instance().Settings();
        return AudioMgr::Settings{s.sounds, s.soundsValue, s.music, s.musicValue};
    });

    HashGenerator::SetProfileSource([] {
        const GameManager& gm = GameManager::Instance();
        HashGenerator::Profile profile;
        profile.userId = gm.UserId();
        profile.firstName = gm.FirstName();
        profile.fullName = gm.FullName();
        profile.fbuid = gm.Fbuid();
        profile.coins = gm.Coins();
        return profile;
    });
}

}  // namespace mz
