/*
 * Turns the ticket's messages into structs and back, with a reader and a writer for each layout
 * that share no state. Readers test length and leading bytes before indexing further and return
 * nullopt on a refusal. Writers append fields in wire order and check nothing, so their callers
 * must pass values that fit. Spots are 0-based in the structs and 1-based in the packets.
 */
#include "games/013/rules/Messages.h"

#include <algorithm>

namespace GameService013 {

namespace {

using base::protocol::readBigEndian;
using base::protocol::writeBigEndian;

// Does no bounds check: the caller must already have proved that nine bytes follow `at`.
Codes codesAt(std::span<const uint8_t> packet, size_t at) {
    Codes codes{};
    std::copy_n(packet.begin() + std::ptrdiff_t(at), iNumOfWiningCodes, codes.begin());
    return codes;
}

}  // namespace

std::optional<Login> readLogin(std::span<const uint8_t> packet) {
    // The size test comes first so that the two bytes read after it exist.
    if (packet.size() < size_t(kLoginLength) || packet[0] != kMsgLogin || packet[1] == 0) return std::nullopt;
    Login login{codesAt(packet, 1), std::nullopt};
    // A tail too short for the whole head is ignored: 10 to 21 bytes give a login without a
    // ticket, while 22 give a ticket with no spots yet.
    if (packet.size() < size_t(kResumeSpotsAt)) return login;
    Resume resume{packet[kResumeOffset],
                  packet[kResumeOffset + 1],
                  packet[kResumeOffset + 2],
                  codesAt(packet, kResumeCardAt),
                  {}};
    // Bytes outside 1..25 are skipped without ending the scan, so a tail of 3, 0, 25 yields spots
    // 2 and 24.
    for (size_t i = kResumeSpotsAt; i < packet.size() && resume.spots.size() < iNumOfWiningCodes; ++i)
        if (isCode(packet[i])) resume.spots.push_back(uint8_t(packet[i] - 1));
    login.resume = std::move(resume);
    return login;
}

std::vector<uint8_t> writeLogin(const Codes& winning, const Resume* resume) {
    std::vector<uint8_t> out{kMsgLogin};
    out.insert(out.end(), winning.begin(), winning.end());
    if (!resume) return out;
    out.push_back(uint8_t(resume->betUnits));
    out.push_back(resume->lineState);
    out.push_back(resume->special);
    out.insert(out.end(), resume->card.begin(), resume->card.end());
    for (const uint8_t spot : resume->spots) out.push_back(uint8_t(spot + 1));
    return out;
}

std::vector<uint8_t> writePurchase(int64_t bet, const Codes& winning) {
    // The division drops any remainder and the result must fit one byte, so only whole units up to
    // 255 survive the round trip through `readPurchase`.
    std::vector<uint8_t> out{kMsgPurchase, uint8_t(bet / kBetUnit)};
    out.insert(out.end(), winning.begin(), winning.end());
    return out;
}

std::optional<Purchase> readPurchase(std::span<const uint8_t> packet) {
    // The length must match exactly here, whereas the login, ticket start and final readers
    // tolerate extra bytes.
    if (packet.size() != size_t(kPurchaseLength) || packet[0] != kMsgPurchase) return std::nullopt;
    const Codes winning = codesAt(packet, 2);
    if (!distinctCodes(winning)) return std::nullopt;
    return Purchase{int64_t(packet[1]) * kBetUnit, winning};
}

std::optional<TicketStart> readTicketStart(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kTicketStartLength) || packet[0] != kMsgSpin ||
        packet[1] != base::protocol::kStatusResult)
        return std::nullopt;
    // The amount fills bytes 2 to 5, which puts the line mask at 6, the special code at 7 and the
    // card from 8.
    return TicketStart{readBigEndian(packet, 2, 4), packet[6], packet[7], codesAt(packet, kTicketCardAt)};
}

std::vector<uint8_t> writeTicketStart(const TicketStart& start) {
    std::vector<uint8_t> out{kMsgSpin, base::protocol::kStatusResult};
    writeBigEndian(out, start.amount, 4);
    out.push_back(start.lineState);
    out.push_back(start.special);
    out.insert(out.end(), start.card.begin(), start.card.end());
    return out;
}

std::vector<uint8_t> writeScratch(int spot) {
    return {kMsgScratch, uint8_t(spot + 1)};
}

std::optional<int> readScratch(std::span<const uint8_t> packet) {
    // Spots travel as 1..25, the same range as codes, so `isCode` doubles as the range check: 25
    // becomes spot 24, and 0 is refused.
    if (packet.size() != 2 || packet[0] != kMsgScratch || !isCode(packet[1])) return std::nullopt;
    return int(packet[1]) - 1;
}

std::optional<FinalResult> readFinal(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kFinalLength) || packet[0] != kMsgScratch || packet[1] == base::protocol::kStatusError)
        return std::nullopt;
    FinalResult result{readBigEndian(packet, 2, 4), readBigEndian(packet, 6, 4), {}};
    std::copy_n(packet.begin() + kFinalCardAt, iAllNumScratches, result.card.begin());
    return result;
}

std::vector<uint8_t> writeFinal(const FinalResult& result) {
    std::vector<uint8_t> out{kMsgScratch, base::protocol::kStatusResult};
    writeBigEndian(out, result.money, 4);
    writeBigEndian(out, result.win, 4);
    out.insert(out.end(), result.card.begin(), result.card.end());
    return out;
}

std::vector<uint8_t> writeDealt(const Dealt& dealt) {
    std::vector<uint8_t> out(dealt.winning.begin(), dealt.winning.end());
    out.push_back(dealt.lineState);
    out.push_back(dealt.special);
    out.insert(out.end(), dealt.card.begin(), dealt.card.end());
    return out;
}

std::optional<Dealt> readDealt(std::span<const uint8_t> bytes) {
    // Nine winning codes, two single bytes and nine card codes make exactly 20, which keeps every
    // offset below in range.
    if (bytes.size() != size_t(kDealLength)) return std::nullopt;
    return Dealt{codesAt(bytes, 0), bytes[iNumOfWiningCodes], bytes[iNumOfWiningCodes + 1],
                 codesAt(bytes, iNumOfWiningCodes + 2)};
}

}  // namespace GameService013
