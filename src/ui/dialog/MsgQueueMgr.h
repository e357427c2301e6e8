#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/dialog/DialogEnums.h"

namespace ui {

/// A request whose reply opens a view the player goes through. It is sent in its scene, one at a time.
class IMsgPackage {
public:
    virtual ~IMsgPackage() = default;
    virtual const std::vector<uint8_t>& _arryByteMsgData() const = 0;
    virtual void set_arryByteMsgData(std::vector<uint8_t> bytes) = 0;
    virtual bool _bPlayingView() const = 0;
    virtual void set_bPlayingView(bool playing) = 0;
    virtual EExcutedScene _eExcutedScene() const = 0;
    virtual void set_eExcutedScene(EExcutedScene scene) = 0;
    virtual void run() = 0;
    virtual void close() = 0;
};

class MsgPackage final : public IMsgPackage {
public:
    using Action = std::function<void()>;
    MsgPackage(std::vector<uint8_t> arryPackage, Action actionRunEvnet, Action actionCloseEvent,
               EExcutedScene eExcutedScene);

    const std::vector<uint8_t>& _arryByteMsgData() const override { return m_bytes; }
    void set_arryByteMsgData(std::vector<uint8_t> bytes) override { m_bytes = std::move(bytes); }
    bool _bPlayingView() const override { return m_bPlayingView; }
    void set_bPlayingView(bool playing) override { m_bPlayingView = playing; }
    EExcutedScene _eExcutedScene() const override { return m_eExcutedScene; }
    void set_eExcutedScene(EExcutedScene scene) override { m_eExcutedScene = scene; }
    /// Sends the request; its view now runs.
    void run() override;
    /// Its view has ended.
    void close() override;

private:
    Action m_actionCloseEvent;
    Action m_actionRunEvent;
    std::vector<uint8_t> m_bytes;
    bool m_bPlayingView = false;
    EExcutedScene m_eExcutedScene;
};

/// Sends requests whose replies open views one after the other: the next goes out only once the feature reports
/// that the view of the one before has ended, and only in a scene where its view may appear. Engine thread.
class MsgQueueMgr {
public:
    static void SendMessage(std::vector<uint8_t> arryPackage, std::function<void()> actionRunEvnet,
                            std::function<void()> actionCloseEvent, EExcutedScene eExcutedScene);
    static void SetWaitPackageViewEndAndRunNext();
    static void changeSceneCheckNextPackage();
    static void doDestroy();

    static MsgQueueMgr& _instacne();
    size_t queued() const { return m_listMessagePackage.size(); }
    size_t sent() const { return m_listWaitEndMessagePackage.size(); }
    /// The oldest package sent whose view has not ended, or none.
    const IMsgPackage* oldestSent() const {
        return m_listWaitEndMessagePackage.empty() ? nullptr : m_listWaitEndMessagePackage.front().get();
    }

private:
    bool viewRunning() const;
    void checkNextPackageAndRun();

    std::vector<std::shared_ptr<IMsgPackage>> m_listMessagePackage;         // Oldest first.
    std::vector<std::shared_ptr<IMsgPackage>> m_listWaitEndMessagePackage;  // Sent, view not ended; oldest first.
    static inline std::unique_ptr<MsgQueueMgr> m_msgQueueMgr;
};

}  // namespace ui
