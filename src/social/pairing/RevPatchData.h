#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "social/pairing/PatchData.h"

namespace PatchSystem {

/// What the pairing protocol hands its answers to: the pairing page's controller. Each reader is over the whole
/// message, at position 0.
class IPatchController {
public:
    virtual ~IPatchController() = default;
    virtual void SetPatchInfoResult(base::ByteArray& reader) = 0;        // [19, 1]
    virtual void SetPatchConditionResult(base::ByteArray& reader) = 0;   // [19, 2]
    virtual void SetPatchSwitchResult(base::ByteArray& reader) = 0;      // [19, 3]
    virtual void ReceivePersonalPatchInfo(base::ByteArray& reader) = 0;  // [19, 4]
    virtual void ReceiveTodayPatchResult(base::ByteArray& reader) = 0;   // [19, 5]
    virtual void ReceivePatchHistory(base::ByteArray& reader) = 0;       // [19, 6]
    virtual void SendAnswerResult(base::ByteArray& reader) = 0;          // [19, 7]
    virtual void ReceiveQuestionAndResult(base::ByteArray& reader) = 0;  // [19, 8]
    virtual void SetPatchNoticeIsReadResult(base::ByteArray& reader) = 0;
    virtual void SetAnswerNoticeIsReadResult(base::ByteArray& reader) = 0;
    virtual void ReceivePatchCondition(base::ByteArray& reader) = 0;      // [19, 11]
    virtual void ReceiveAnswerNotice(base::ByteArray& reader) = 0;        // [19, 12]
    virtual void ReceiveTodayPatchComplete(base::ByteArray& reader) = 0;  // [19, 14]
};

/// Main message 19, the daily pairing: writes its twelve requests, receives every answer and push, keeps the
/// unread-notice flag and hands each answer to the pairing page's controller bound last. A controller whose page is
/// gone counts as unbound: its answers are dropped. One per login (`doDestroy`). Engine thread.
class RevPatchData {
public:
    using NoService = std::function<void()>;

    static RevPatchData& Instance();
    static bool exists();
    static void doDestroy();

    void Init(IPatchController& controller) { m_PatchController = &controller; }
    IPatchController* controller() const { return m_PatchController.get(); }
    bool PatchTip() const { return m_bShowPatchTip; }
    void PatchTip(bool show) { m_bShowPatchTip = show; }

    /// The main service's entry for every [19, ...]; always handled.
    void RevPatchSystemData(const base::ByteArray& message);

    // Requests. Without the social service, [19, 1], 2, 3, 8 and 11 show the busy message, 6 and 14 run the caller's
    // step, the others are dropped.
    static void SetPatchInfo(const PatchData::PlayerIntro& intro);
    static void SetPatchCondition(const PatchData::ConditionInfo& condition);
    static void SetPatchSwitch(bool on);
    static void QueryPersonalPatchInfo(const std::string& targetId);
    static void QueryTodayPatchResult();
    static void QueryPatchHistory(NoService onNoService);
    static void SendAnswer(uint64_t recordNumber, const std::string& answers);
    static void QueryQuestionAndResult(uint64_t recordNumber);
    static void SetPatchNoticeIsRead();
    static void SetAnswerNoticeIsRead();
    static void QueryPatchCondition(const std::string& targetId);
    static void QueryTodayPatchComplete(NoService onNoService);

private:
    engine::Ref<IPatchController> m_PatchController;
    bool m_bShowPatchTip = false;
    static inline std::unique_ptr<RevPatchData> s_instance;
};

}  // namespace PatchSystem
