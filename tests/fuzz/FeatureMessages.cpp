// The lobby's newer message families as the client's own features read them: friends and profiles [12],
// achievements and daily missions [14], the social panel and gifts [18], the daily pairing [19], the festival,
// trial and free-spin events [214], the chat [242], the wheel, lotto, sign-in, banners and rewards [251], the mail
// [252] and the rankings and jackpot [253]. Each piece of the input is one message led by a two-byte length (their
// lists run past 255 bytes); its first byte picks the family (so that every input reaches a feature) and the rest is
// the message after its main number: the practice server's `--keep-replies` writes what it sends in this form. The
// client's wiring is the one the game runs, the messages go through the main service as off the line, and each is
// followed by a frame, so that what a feature opens on a message lives through it.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "FuzzTarget.h"
#include "MainServiceFeed.h"
#include "app/Client.h"
#include "base/ByteArray.h"
#include "base/Log.h"
#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "engine/scene/World.h"
#include "flow/Hooks.h"
#include "flow/dispatch/MainService.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

namespace {

constexpr std::array<uint8_t, 9> kFamilies = {12, 14, 18, 19, 214, 242, 251, 252, 253};

std::vector<std::span<const uint8_t>> longPieces(std::span<const uint8_t> data) {
    std::vector<std::span<const uint8_t>> out;
    size_t at = 0;
    while (at + 2 <= data.size()) {
        const size_t length = std::min<size_t>(size_t(data[at]) << 8 | data[at + 1], data.size() - at - 2);
        out.push_back(data.subspan(at + 2, length));
        at += 2 + length;
    }
    return out;
}

}  // namespace

MARLOWEN_FUZZ_TARGET(feature_messages) {
    // The wiring as the game makes it, put back before every input: the other targets of a replay run clear the
    // hooks of the layers below.
    struct Wiring {
        flow::Hooks flow;
        core::Hooks core;
        ui::Hooks ui;
    };
    static const Wiring wired = [] {
        base::log::setOutput(false);  // the features' warnings of what they cannot read: a crash is the finding
        app::registerTypes();
        app::connectHooks();
        return Wiring{flow::hooks(), core::hooks(), ui::hooks()};
    }();
    flow::hooks() = wired.flow;
    core::hooks() = wired.core;
    ui::hooks() = wired.ui;
    static engine::World world;  // one for the run, as in the game: the features' windows live in it
    core::LoginResets::instance().run();
    std::vector<base::Bytes> messages;
    for (const auto piece : longPieces(data)) {
        if (piece.empty()) continue;
        base::Bytes& message = messages.emplace_back(piece.begin(), piece.end());
        message[0] = kFamilies[message[0] % kFamilies.size()];
    }
    fuzz::feedMainService(world, messages);
    core::LoginResets::instance().run();
}
