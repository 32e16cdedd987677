#pragma once

namespace engine {

// What the device reports about its network. Nothing in the game goes online,
// so it starts as NotReachable; tests and the command line may set it.
class Reachability {
public:
    enum class Status { NotReachable, ViaCarrier, ViaLocalArea };
    static constexpr Status NotReachable = Status::NotReachable;
    static constexpr Status ViaCarrier = Status::ViaCarrier;
    static constexpr Status ViaLocalArea = Status::ViaLocalArea;

    static Status Get();
    static void Set(Status status);
    static bool IsReachable() { return Get() != Status::NotReachable; }
    static const char* Name(Status status);
};

}  // namespace engine
