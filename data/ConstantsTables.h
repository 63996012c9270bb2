#pragma once
// Base of Constants that carries the packaged configuration tables: their record
// types (Constants::Level, Constants::PowerupItem, ...) and their lazy getters
// (Constants::getLEVELS(), ...). Kept apart from the named values so the tables can
// grow without touching them; members declared here are reached through Constants.

namespace mz {

class ConstantsTables {
public:
    ConstantsTables() = delete;
};

}  // namespace mz
