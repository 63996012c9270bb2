/*
 * Numbers objects from one shared counter and ties each weak-handle token to its object's
 * lifetime.
 */
#include "engine/Object.h"

namespace mz {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextInstanceId++), token_(std::make_shared<ObjectToken>()) {
    token_->target = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

void Object::SkipInstanceId() {
    ++nextInstanceId;
}

Object::~Object() {
    // Handles share the token and can outlive the object, so it must be cleared here.
    token_->target = nullptr;
}

}  // namespace mz
