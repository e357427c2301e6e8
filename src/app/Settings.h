#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/protect/ProtectionKeys.h"
#include "net/CDispatcherAddr.h"

namespace app {

/// What the player may set in the one settings file (`Paths::settingsFile()`, see README.md, "Where its files live").
/// Every key is optional; an absent file means all defaults.
struct Settings {
    int startGame = 0;  // start-game: a machine entered straight after the login (its number)
    /// The practice-... feature switches below force a feature on every paid spin of each game that has it; the
    /// dealers say which (`marlowen-server --help` lists the games of each switch).
    /// practice-bonus: every spin deals a bonus of this type (0 to 255), so each mini-game can be reached; unset
    /// deals bonuses as the machine falls.
    std::optional<int> practiceBonus;
    /// practice-free-games: on, every paid spin wins free games (free rounds, or a bull meter filled at once).
    bool practiceFreeGames = false;
    /// practice-big-wins: on, every paid spin is a big win.
    bool practiceBigWins = false;
    /// practice-board-prizes: on, every paid spin wins a prize of the whole board (unless free games or respins are
    /// forced too, where the game says so).
    bool practiceBoardPrizes = false;
    /// practice-respins: on, every paid spin respins: winning or special cells held while the others spin again, or
    /// a reel respun into a multiplying wild.
    bool practiceRespins = false;
    /// practice-gamble-wins: on, every double-up call wins, so that the amount reaches the gamble's limit of 100
    /// times the bet, where Double Up is offered no more.
    bool practiceGambleWins = false;
    /// practice-scatters: on, every paid spin pays its scatters.
    bool practiceScatters = false;
    /// practice-bulls: on, every paid spin collects a bull on the meter.
    bool practiceBulls = false;
    /// practice-wheel-bonus: on, every paid spin wins the wheel bonus.
    bool practiceWheelBonus = false;
    /// practice-free-spins: COUNT,BET: the practice server grants COUNT free spins (1 to 255) at BET on a player's
    /// first visit of each coin machine, as the lobby's free-spin event would.
    std::optional<std::pair<int, int>> practiceFreeSpins;
    /// practice-restart: the practice server tells every sign-in that it restarts in this many seconds (1 to 86400),
    /// counting down, and the client quits when the time is up; unset tells nothing.
    std::optional<int> practiceRestart;
    /// practice-friend-request: a made-up player of the practice server asks to be friends this many seconds (0 to
    /// 86400) after each sign-in; unset: one asks a few minutes in.
    std::optional<int> practiceFriendRequest;
    /// practice-chat: made-up players write in the world channel and privately this many seconds (0 to 86400)
    /// after each sign-in; unset: they talk in the world channel now and then.
    std::optional<int> practiceChat;
    /// practice-mail: a reward mail arrives this many seconds (0 to 86400) after each sign-in, with a new count for
    /// the toolbar's mail dot; unset: only the welcome mails of a new player.
    std::optional<int> practiceMail;
    /// practice-vip: LEVEL (1 to 6): a player below it is raised to it a few seconds after each sign-in, with the
    /// VIP level-up view; unset: VIP experience comes from paid spins alone.
    std::optional<int> practiceVip;
    /// practice-room: like, gift or invite: after each spin a player at the machine likes the player, or sends a
    /// gift; or an invited player sits down at once. Empty: the room lives by its own timer alone.
    std::string practiceRoom;
    /// practice-day-seconds: a sign-in day of the practice server lasts this many seconds (1 to 86400; 1 makes every
    /// arrival in the lobby a new day); unset: a calendar day.
    std::optional<int> practiceDaySeconds;
    /// practice-pairing-seconds: a pairing day of the practice server lasts this many seconds (1 to 86400): a new
    /// partner then, with the pairing notice; unset: a calendar day.
    std::optional<int> practicePairingSeconds;
    /// practice-ranking-seconds: a ranking day of the practice server lasts this many seconds (10 to 86400; a week
    /// is seven): the day's ranking is then settled for a few seconds and a new one begins; unset: a calendar day.
    std::optional<int> practiceRankingSeconds;
    /// practice-wheel-seconds: the practice server's free bonus wheel waits this many seconds after a turn (0 to
    /// 86400; 0 keeps it ready); unset: three hours.
    std::optional<int> practiceWheelSeconds;
    /// practice-sign-in: off has the practice server never flag a daily sign-in; unset: on (journeys turn it off
    /// unless they ask for it, so that the lobby they reach is the map).
    std::optional<bool> practiceSignIn;
    /// practice-lotto-tickets: the practice server tops a player's lotto tickets up to this many (1 to 99) at each
    /// arrival in the lobby; unset: tickets come from six wheel turns and the sign-in alone.
    std::optional<int> practiceLottoTickets;
    /// practice-lotto-matches: every lotto ticket draw of the practice server matches this many numbers (0 to 6);
    /// unset: the draws are random.
    std::optional<int> practiceLottoMatches;
    /// Seconds of a daily-mission day on the practice server, and every how many spins a daily task and a trophy
    /// step finish there whatever they count.
    std::optional<int> practiceMissionDaySeconds;
    std::optional<int> practiceFinishMissionsEvery;
    /// practice-banners: off has the practice server send no banners when the lobby is joined, and the lobby leave
    /// the item settings' banner row unread; unset: on (journeys turn them off unless they ask for them, so that the
    /// lobby they reach is the map).
    std::optional<bool> practiceBanners;
    /// practice-festival: 1 (Easter) or 2 (Valentine's Day): the practice server announces that festival a few
    /// seconds after each arrival in the lobby. practice-free-spin-event and practice-trial: a game number whose
    /// free-spin event, or machine trial, the practice server offers likewise.
    std::optional<int> practiceFestival;
    std::optional<int> practiceFreeSpinEvent;
    std::optional<int> practiceTrial;
    /// practice-free-spin-event-spent: on announces the free-spin event with its free spins used up, counting down
    /// with its renewal for diamonds.
    bool practiceFreeSpinEventSpent = false;
    /// practice-refuse: a comma list of the lobby events' requests the practice server refuses: festival-prize,
    /// free-spin-entry, free-spin-renewal, trial; empty: none.
    std::vector<std::string> practiceRefusals;
    /// practice-guide: the novice-guide progress a new player of the practice server starts with (1 not begun, 500
    /// finished, or a lesson's value such as 200 or 300); unset: 1 (journeys finish it unless they ask for it).
    std::optional<int> practiceGuide;
    std::string startScene = "startUp";  // start-scene: the scene the client opens first (a gallery, to look at one)
    glm::ivec2 window{1280, 720};        // window: the window's size in points, WIDTHxHEIGHT
    bool fullscreen = false;             // fullscreen: on or off (F11 switches while playing)
    bool sound = true;                   // sound: off opens no sound device
    /// file-key, file-iv: the 8 ASCII characters of the key and vector of protected local files (the device file
    /// and the verification record); code-salt: the salt of the device's short codes. Changing them makes files
    /// written before unreadable.
    core::ProtectionKeys protection;
    std::vector<net::CDispatcherAddr> gateways;  // gateway: HOST:PORT, one line each; none means the practice server
    std::string
        assetHost;  // assets: the asset host's base address (https, or http to loopback); empty: the practice server's
    /// accounts: the account service's base address (https, or http to loopback); empty: the practice server's.
    std::string accountService;
    /// social-pictures: the base of the social network's profile pictures (https, or http to loopback; the picture
    /// path follows it); empty: the account service's "/social".
    std::string socialPictures;
    /// reports: where error reports are posted (https, or http to loopback); empty: the practice server's, once it
    /// runs.
    std::string reports;

    /// Reads `key = value` lines (`#` starts a comment). Nothing, with one line naming the file, line and fault in
    /// `error`, for an unknown key, a bad value or an unreadable file.
    static std::optional<Settings> load(const std::filesystem::path& file, std::string* error);
    static std::optional<Settings> parse(std::string_view text, const std::string& fileName, std::string* error);
};

/// Whether `address` may take error reports or serve accounts: https, or plain http to this machine; no blanks or
/// quotes.
bool isReportAddress(std::string_view address);

/// `WIDTHxHEIGHT`, both from 64 to 16384; nothing otherwise.
std::optional<glm::ivec2> parseSize(std::string_view text);

}  // namespace app
