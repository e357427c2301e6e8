#pragma once
#include <functional>
#include <memory>

#include "assets/download/RegisteredRun.h"

namespace assets {

/// Stands for the downloads' after-login run in the job registry while the run lasts. Its steps start one another
/// from callbacks (a message box's OK among them), so stopping their jobs alone would not end the run: the change to
/// the login scene stops this entry too, which drops every step still to come and the run's completion.
class AfterLoginRun final : public RegisteredRun {
public:
    /// `stopped` runs once, when the registry stops the entry.
    static std::shared_ptr<AfterLoginRun> create(std::function<void()> stopped);

    /// Nothing to do: the run's steps go on from their own callbacks.
    engine::Task runAction() override;

private:
    explicit AfterLoginRun(std::function<void()> stopped) : m_stopped(std::move(stopped)) {}
    void onStopped() override {
        if (m_stopped) m_stopped();
    }

    std::function<void()> m_stopped;
};

}  // namespace assets
