/*
 * Keeps the network status in one atomic, so threads can read and set it without a lock.
 */
#include "engine/platform/Reachability.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<Reachability::Status> status{Reachability::Status::NotReachable};
}

Reachability::Status Reachability::Get() { return status.load(); }

void Reachability::Set(Status value) { status.store(value); }

const char* Reachability::Name(Status value) {
    switch (value) {
        case Status::NotReachable: return "NotReachable";
        case Status::ViaCarrier: return "ViaCarrier";
        case Status::ViaLocalArea: return "ViaLocalArea";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "NotReachable";
}

}  // namespace engine
