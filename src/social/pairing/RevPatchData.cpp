/*
 * Builds the pairing requests sent to the server and hands the server's pairing messages to the
 * bound controller. A request starts with the pairing main byte and a sub code, then its fields in
 * a fixed order; replies are told apart by that same second byte. Sending does not wait for a
 * reply: the answer comes back later through RevPatchSystemData and reaches whichever controller
 * is bound then. All of it hangs on one instance, made on first use and dropped by doDestroy.
 */
#include "social/pairing/RevPatchData.h"

#include "base/protocol/PairingMessages.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"

namespace PatchSystem {

namespace wire = base::protocol::pairing;

namespace {

base::ByteArray request(uint8_t sub) {
    return base::ByteArray(base::Bytes{wire::kMain, sub});
}

// Writes the number at a fixed width, most significant byte first: the loop fills from the last
// byte backwards, taking the low eight bits each time. 258 ends in the bytes 1, 2, with zeros
// before them.
void writeRecordNumber(base::ByteArray& m, uint64_t number) {
    base::Bytes bytes(wire::kRecordNumberBytes);
    for (int i = wire::kRecordNumberBytes - 1; i >= 0; --i, number >>= 8) bytes[i] = static_cast<uint8_t>(number);
    m.writeBytes(bytes);
}

// For requests that show the service-busy message when the service is missing; sendQuiet passes no
// such action.
void sendBusy(const base::ByteArray& m) {
    flow::CClientToServer::sendMessage(m, flow::CClientToServer::showServiceBusy);
}

void sendQuiet(const base::ByteArray& m) {
    flow::CClientToServer::sendMessage(m);
}

}  // namespace

RevPatchData& RevPatchData::Instance() {
    if (!s_instance) s_instance = std::make_unique<RevPatchData>();
    return *s_instance;
}

// Tests for the instance without creating it, which a call to Instance() would do.
bool RevPatchData::exists() {
    return s_instance != nullptr;
}

// References taken from Instance() end here; a later Instance() call builds a fresh object with
// none of the old state.
void RevPatchData::doDestroy() {
    s_instance.reset();
}

void RevPatchData::RevPatchSystemData(const base::ByteArray& message) {
    // The sub code is read at index 1, so a shorter message is dropped first.
    if (message.length() < 2) return;
    const uint8_t sub = message[1];
    base::ByteArray reader(message.bytes());
    // Handled before the controller is looked up, so the toolbar tip lights even with no
    // controller bound.
    if (sub == wire::kPairingNotice) {
        Lobby::CLobbyToolbarPingingTipMgr::setToolBarUpTip(Lobby::E_LOBBY_PINYING::PATCH_FRIEND, true);
        m_bShowPatchTip = true;
        return;
    }
    IPatchController* c = controller();
    // With no controller bound, the reply is dropped, not kept for later.
    if (!c) return;
    switch (sub) {
        case wire::kSetProfile:
            c->SetPatchInfoResult(reader);
            break;
        case wire::kSetCondition:
            c->SetPatchConditionResult(reader);
            break;
        case wire::kSetSwitch:
            c->SetPatchSwitchResult(reader);
            break;
        case wire::kProfile:
            c->ReceivePersonalPatchInfo(reader);
            break;
        case wire::kToday:
            c->ReceiveTodayPatchResult(reader);
            break;
        case wire::kHistory:
            c->ReceivePatchHistory(reader);
            break;
        case wire::kAnswer:
            c->SendAnswerResult(reader);
            break;
        case wire::kQuestions:
            c->ReceiveQuestionAndResult(reader);
            break;
        case wire::kPairingSeen:
            c->SetPatchNoticeIsReadResult(reader);
            break;
        case wire::kResultSeen:
            c->SetAnswerNoticeIsReadResult(reader);
            break;
        case wire::kCondition:
            c->ReceivePatchCondition(reader);
            break;
        case wire::kAnswerNotice:
            c->ReceiveAnswerNotice(reader);
            break;
        case wire::kDayState:
            c->ReceiveTodayPatchComplete(reader);
            break;
        default:
            break;
    }
}

void RevPatchData::SetPatchInfo(const PatchData::PlayerIntro& intro) {
    base::ByteArray m = request(wire::kSetProfile);
    m.writeByte(intro.Gender);
    m.writeI(static_cast<int>(intro.Birthday), 4);
    m.writeByte(intro.StarSign);
    m.writeS(intro.sArea, true);
    m.writeS(intro.sIntro, true);
    sendBusy(m);
}

// The maximum age goes before the minimum; both are single bytes, so swapping them would still
// send a well-formed message with the range reversed.
void RevPatchData::SetPatchCondition(const PatchData::ConditionInfo& condition) {
    base::ByteArray m = request(wire::kSetCondition);
    m.writeByte(condition.Gender);
    m.writeByte(condition.MaxAge);
    m.writeByte(condition.MinAge);
    m.writeByte(condition.StarSign);
    sendBusy(m);
}

void RevPatchData::SetPatchSwitch(bool on) {
    base::ByteArray m = request(wire::kSetSwitch);
    m.writeByte(on ? 1 : 0);
    sendBusy(m);
}

void RevPatchData::QueryPersonalPatchInfo(const std::string& targetId) {
    base::ByteArray m = request(wire::kProfile);
    m.writeS(targetId, false);
    sendQuiet(m);
}

void RevPatchData::QueryTodayPatchResult() {
    sendQuiet(request(wire::kToday));
}

void RevPatchData::QueryPatchHistory(NoService onNoService) {
    flow::CClientToServer::sendMessage(request(wire::kHistory), std::move(onNoService));
}

// The record number comes first at its fixed width, then the answers as one text such as
// "1,3,2,1,3".
void RevPatchData::SendAnswer(uint64_t recordNumber, const std::string& answers) {
    base::ByteArray m = request(wire::kAnswer);
    writeRecordNumber(m, recordNumber);
    m.writeS(answers, false);
    sendQuiet(m);
}

void RevPatchData::QueryQuestionAndResult(uint64_t recordNumber) {
    base::ByteArray m = request(wire::kQuestions);
    writeRecordNumber(m, recordNumber);
    sendBusy(m);
}

void RevPatchData::SetPatchNoticeIsRead() {
    sendQuiet(request(wire::kPairingSeen));
}

void RevPatchData::SetAnswerNoticeIsRead() {
    sendQuiet(request(wire::kResultSeen));
}

void RevPatchData::QueryPatchCondition(const std::string& targetId) {
    base::ByteArray m = request(wire::kCondition);
    m.writeS(targetId, false);
    sendBusy(m);
}

// The caller supplies the action for a missing service, as with the history request, so it can
// react itself instead of showing the busy message.
void RevPatchData::QueryTodayPatchComplete(NoService onNoService) {
    flow::CClientToServer::sendMessage(request(wire::kDayState), std::move(onNoService));
}

}  // namespace PatchSystem
