#pragma once
// Stores that live as long as the process (static values and events, preferences, layers,
// settings, the log's settings) register how to return to their start-up state, so a test can
// begin from a fresh process without knowing every store.
//
//   [[maybe_unused]] const bool kMyStoreResetRegistered = ProcessState::Register(&MyStore::Reset);
//
// Register from the source file that defines the store: it is linked whenever the store is.

namespace farm {

class ProcessState {
public:
    using Reset = void (*)();
    /// Adds `reset` once; returns true so it can initialise a namespace-scope constant.
    static bool Register(Reset reset);
    /// Runs every registered reset, in the order they registered.
    static void ResetAll();
};

}  // namespace farm
