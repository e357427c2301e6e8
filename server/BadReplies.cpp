/*
 * Damages a chosen share of lobby messages and, separately, keeps copies of such messages as
 * files. Both classes first ask inFamilies, which goes by the service and the first payload byte.
 * apply draws whether to act, takes the kinds in rotation and hands the bytes to spoil, which
 * changes them in place. Both draw from the same m_random, so the order of calls decides the
 * damage.
 */
#include "server/BadReplies.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "server/lobby/LobbyService.h"

namespace server {

namespace {

// The order matters: familyIndex puts a family's place here into the kept files, 12 as 0 and 253
// as 8.
constexpr std::array<uint8_t, 9> kFamilies = {12, 14, 18, 19, 214, 242, 251, 252, 253};
constexpr std::array<uint8_t, 3> kOutOfRange = {0xFF, 0x80, 0x7F};

}  // namespace

bool BadReplies::inFamilies(int service, const base::Bytes& payload) {
    using lobby::LobbyService;
    if (payload.empty()) return false;
    if (std::find(LobbyService::kServices.begin(), LobbyService::kServices.end(), service) ==
        LobbyService::kServices.end())
        return false;
    return std::find(kFamilies.begin(), kFamilies.end(), payload[0]) != kFamilies.end();
}

const char* BadReplies::apply(int service, base::Bytes& payload) {
    if (m_percent <= 0 || !m_on || !inFamilies(service, payload)) return nullptr;
    if (int(m_random() % 100) >= m_percent) return nullptr;
    Kind kind = Kind(m_turn);
    m_turn = (m_turn + 1) % 3;
    // The rotation has already moved on, so a swap to Long uses up the turn of the kind it
    // replaces.
    if (kind == Kind::Short && payload.size() < 2) kind = Kind::Long;       // nothing to cut
    if (kind == Kind::OutOfRange && payload.size() < 3) kind = Kind::Long;  // no value to spoil
    spoil(kind, payload);
    switch (kind) {
        case Kind::Short:
            return "short";
        case Kind::Long:
            return "long";
        default:
            return "out of range";
    }
}

void BadReplies::spoil(Kind kind, base::Bytes& payload) {
    switch (kind) {
        case Kind::Short:
            // Ten bytes are cut to 1 + (0 to 8), so 1 to 9: at least one goes and the main number
            // stays.
            if (payload.size() > 1) payload.resize(1 + m_random() % (payload.size() - 1));
            break;
        case Kind::Long: {
            const size_t extra = 1 + m_random() % kMostExtraBytes;
            for (size_t i = 0; i < extra; ++i) payload.push_back(uint8_t(m_random()));
            break;
        }
        case Kind::OutOfRange: {
            const uint8_t value = kOutOfRange[m_random() % kOutOfRange.size()];
            for (size_t i = 2; i < payload.size(); ++i) payload[i] = value;
            break;
        }
    }
}

ReplyKeeper::ReplyKeeper(std::filesystem::path folder) : m_folder(std::move(folder)) {
    if (!m_folder.empty()) std::filesystem::create_directories(m_folder);
}

int ReplyKeeper::familyIndex(uint8_t main) {
    return int(std::find(kFamilies.begin(), kFamilies.end(), main) - kFamilies.begin());
}

void ReplyKeeper::keep(int service, const base::Bytes& payload) {
    if (m_folder.empty() || !BadReplies::inFamilies(service, payload) || payload.size() > 0xFFFF) return;
    // A server started again in the same folder adds to what the one before wrote.
    std::ofstream out(m_folder / ("sent-" + std::to_string(payload[0]) + "-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(m_count++)),
                      std::ios::binary);
    // A 300-byte payload gives 1, 44 and the family index. The length counts the index byte, which
    // stands in for the main number.
    const char head[] = {char(payload.size() >> 8), char(payload.size()), char(familyIndex(payload[0]))};
    out.write(head, sizeof head);
    out.write(reinterpret_cast<const char*>(payload.data()) + 1, std::streamsize(payload.size() - 1));
}

}  // namespace server
