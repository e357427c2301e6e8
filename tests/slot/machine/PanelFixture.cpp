/*
 * Builds a small world in memory in which a slot machine panel can run without asset files or a
 * server. The constructor registers types, clears the singletons left by earlier tests, then
 * stores tables and messages, enters a level and answers the login. After that makePanel() writes
 * the panel as JSON, puts it on the shelf and instantiates it, and the remaining helpers step
 * frames, build a result packet or read what the panel shows. Templates come from the shelf by
 * bundle name, while sprites are made when first asked for.
 */
#include "PanelFixture.h"

#include "base/Log.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiTypes.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/SlotTypes.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"

namespace slottest {

std::shared_ptr<engine::Template> Shelf::add(const std::string& name, const std::string& json) {
    // The deleter does nothing, because the template needs a shared pointer to a shelf it must not
    // own. The pointer does not keep the shelf alive, so the shelf has to outlive the templates
    // that use it.
    auto self = std::shared_ptr<Shelf>(this, [](Shelf*) {});
    auto made = std::make_shared<engine::Template>(engine::Document::parse(json, name), self);
    // Adding a name again replaces the entry, while whoever holds the earlier template keeps it.
    m_templates[name] = made;
    return made;
}

std::shared_ptr<void> Shelf::resolve(const engine::AssetKind& kind, const engine::AssetName& name) {
    if (kind.name != "templates") return nullptr;
    // Templates are found by bundle, not by the asset's own name. An unknown bundle gives null
    // rather than an error.
    const auto found = m_templates.find(name.bundle);
    return found == m_templates.end() ? nullptr : found->second;
}

std::shared_ptr<void> SpriteLibrary::resolve(const engine::AssetKind& kind, const engine::AssetName& name) {
    if (kind.name != "sprites") return nullptr;
    // The lookup inserts an empty entry for a new name and the next line fills it through the
    // reference. A sprite is therefore never missing, and the same name gives the same object each
    // time.
    auto& sprite = m_sprites[name.name];
    if (!sprite) sprite = std::make_shared<engine::gfx::Sprite>(engine::gfx::Sprite{name.name});
    return sprite;
}

namespace {

// The name is pasted into the JSON without escaping, here and in the helpers below, so it must not
// contain quotes or backslashes.
std::string button(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::Image"}, {"type": "engine::Button"}]})";
}
std::string digits(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "UITools::UIModifiedCharGenerator"}]})";
}
// The fields refer to parts by their path from the panel root, so bar("Bar0") looks for
// "Templates/Task/Bar0/Fill". The piece works only as a direct child of Task, with its children
// named as here.
std::string bar(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "slot::UITaskBar", "fields": {"m_imageBarPercent": "Templates/Task/)" + name +
           R"(/Fill", "m_genertorNum": "Templates/Task/)" + name + R"(/Percent"}}], "children": [{"name": "Fill",
           "components": [{"type": "engine::Image"}]}, )" +
           digits("Percent") + "]}";
}
// The text lies inside the frame, so its path has one step more than the frame's:
// "Tip0/Frame/Text".
std::string tip(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "slot::UITaskTip", "fields": {"m_imageFrame": "Templates/Task/)" + name +
           R"(/Frame", "m_textTip": "Templates/Task/)" + name + R"(/Frame/Text"}}], "children": [{"name": "Frame",
           "components": [{"type": "engine::Image"}], "children": [{"name": "Text", "components": [{"type":
           "engine::Text"}]}]}]})";
}
// The index is written as a bare JSON number and has to agree with the place of the name in
// m_aryTaskLimit: Limit0 with 0, Limit1 with 1.
std::string limit(const std::string& name, int index) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "slot::UITaskLimitTip", "fields": {"m_iIndex": )" +
           std::to_string(index) + R"(, "m_imageTaskLimit": "Templates/Task/)" + name +
           R"(/A", "m_imageTaskLimitSecond": "Templates/Task/)" + name + R"(/B", "m_imgNoLimit": "Templates/Task/)" +
           name + R"(/None", "m_charGenratorValue": "Templates/Task/)" + name + R"(/Value"}}],
           "children": [{"name": "A", "components": [{"type": "engine::Image"}]}, {"name": "B", "components":
           [{"type": "engine::Image"}]}, {"name": "None", "components": [{"type": "engine::Image"}]}, )" +
           digits("Value") + "]}";
}

// One message a line, with the id, a tab and the text. Mission rows name their goal texts by these
// ids: 4001 with the figure 14000 reads "Win 14000 coins". Tests compare the finished texts, so
// changing the wording here changes what they must expect.
constexpr const char* kMessages =
    "22\tYou do not have enough coins.\n30\tYou do not have enough diamonds.\n100\tSomething went wrong (code "
    "{0}).\n1114\tLevel {0} complete!\n"
    "1212\tLevel {0} mission failed.\n2007\tThis machine is not available.\n4001\tWin {0} coins\n"
    "4002\tSpin {0} times\n";

}  // namespace

PanelTest::PanelTest() {
    // Types are registered before any template is made, because the JSON names its components by
    // these strings.
    engine::registerSceneTypes();
    engine::registerGfxTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    engine::registerFxTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    slot::registerSlotTypes();
    engine::registerType<InstantWin>("slottest::InstantWin");
    // Hooks and singletons live as long as the process, so each test starts by dropping what the
    // one before it left.
    slot::hooks() = {};
    core::CBlackBoardMode::doDestroy();
    core::CGameMgr::_instacne().clear();
    ui::DialogMgr::DoDestroy();
    slot::CLobbyFreeSpinMgr::doDestroy();
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation(kMessages);
    auto& data = core::CGameDataMgr::instance();
    data.storeTable("readLobbys.ver", "1\t3\t25003\t1\t0\t500,100,2500,100\t1\t1\t1\n");
    data.storeTable("readGameMachine.ver", "3\t3\t100,20,5000,20\tDolphin Reef\n");
    // The last column holds the map first: levels 1 and 2 share a map and level 3 begins the next.
    // Tests about moving to the next level depend on this.
    data.storeTable("readMaplevel.ver",
                    "1\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n"
                    "2\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t1,1\n"
                    "3\t3\t25003\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t2,1\n");
    // Rows are keyed by level and tier, both counted from one. Where a row has two goals, text ids
    // and figures pair up by position: "4001;4002" with "14000;45" gives 4001 the figure 14000 and
    // 4002 the figure 45. Level 3 has no row.
    data.storeTable("readMapmission.ver",
                    "1\t1\t-\t0\t0\t1,1500\t-\t4002\t25\tmission_2\n"
                    "1\t2\t-\t1\t1,300\t1,4000\t-\t4001;4002\t14000;45\tmission_1;mission_2\n"
                    "2\t1\t-\t0\t0\t1,2000\t-\t4002\t30\tmission_2\n");
    // Level 1 is entered in Machine mode by default. Fixtures that need missions change the mode
    // in their own constructor, which runs after this one.
    LobbyMap::CGameMissionInfo::doDestroy();
    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Machine);
    LobbyMap::CGameMissionInfo::_instance().enterLevelInfo(3, 1, 0);
    auto& h = slot::hooks();
    h.gameToolbarExists.connect([] { return true; });
    // Leaving the machine only raises a counter, so the panel stays alive and a test can check how
    // often it was left.
    h.exitToLobby.add([this] { ++exits; });
    base::log::addHook([this](std::string_view text, std::string_view, base::LogType type) {
        if (type == base::LogType::Error) reports.emplace_back(text);
    });
    // Every test starts from the same balance, since the player manager is shared and not reset
    // above.
    setCoins(100000);
    answerGameLogin();
    world.step(false);
}

void PanelTest::answerGameLogin() {
    // Destroying the manager first means the answer reaches a new instance, with no state from an
    // earlier connection.
    flow::GameNetworkMgr::Destroy();
    flow::GameNetworkMgr::Current().receive(base::ByteArray(base::Bytes{11}));
}

PanelTest::~PanelTest() {
    // The exit hook captures this fixture, so the hooks are cleared before the fixture goes away.
    slot::hooks() = {};
    flow::GameNetworkMgr::Destroy();
    ui::DialogMgr::DoDestroy();
    core::CBlackBoardMode::doDestroy();
}

// Makes the panel and leaves it ready for use after one frame. Tables, mission context and goals
// that should shape it have to be set before the call. A second call adds another panel to the
// world and moves the panel pointer to it.
slot::CGameControlMgr& PanelTest::makePanel() {
    // Field values are paths from the panel root, so renaming a node here means changing the paths
    // that lead to it.
    const std::string buttons = R"({"name": "Buttons", "components": [{"type": "slot::UIAllButton", "fields": {
        "m_btnSpin": "Templates/Buttons/BtnSpin", "m_btnAutoSpin": "Templates/Buttons/BtnAuto",
        "m_btnStop": "Templates/Buttons/BtnStop", "m_btnCustomize": "Templates/Buttons/BtnCustomize"}}], "children": [)" +
                                button("BtnSpin") + "," + button("BtnAuto") + "," + button("BtnStop") + "," +
                                button("BtnCustomize") + "]}";
    const std::string bet = R"({"name": "Bet", "components": [{"type": "slot::UITotalBet", "fields": {
        "m_btnPlus": "Templates/Bet/BtnPlus", "m_btnSubtract": "Templates/Bet/BtnMinus",
        "m_charBetMoney": "Templates/Bet/Amount"}}], "children": [)" +
                            button("BtnPlus") + "," + button("BtnMinus") + "," + digits("Amount") + "]}";
    const std::string win = R"({"name": "Win", "components": [{"type": "slot::UIWin", "fields": {
        "m_charMoney": "Templates/Win/Amount"}}], "children": [)" +
                            digits("Amount") + "]}";
    const std::string info = R"({"name": "Info", "components": [{"type": "slot::UIInfo", "fields": {
        "m_btnInfo": "Templates/Info/BtnInfo"}}], "children": [)" +
                             button("BtnInfo") + "]}";
    const std::string freetip = R"({"name": "FreeTip", "components": [{"type": "slot::UIFreeSpinTip", "fields": {
        "m_charFreeSpinCount": "Templates/FreeTip/Count"}}], "children": [)" +
                                digits("Count") + "]}";
    const std::string T = "Templates/Task/";
    // Two tips, bars and limits are supplied, enough for the two goals of level 1, tier 2. The
    // canvas group sits on the Task node itself, which m_canvasGruop names, and its alpha is what
    // fades a new task panel in.
    const std::string task =
        R"({"name": "Task", "components": [{"type": "engine::CanvasGroup"},
        {"type": "slot::UITaskUnit", "fields": {"m_aryMissionTip": [")" +
        T + R"(Tip0", ")" + T + R"(Tip1"],
        "m_aryTaskBar": [")" +
        T + R"(Bar0", ")" + T + R"(Bar1"], "m_aryTaskLimit": [")" + T + R"(Limit0", ")" + T +
        R"(Limit1"], "m_imageGameMachineMode": ")" + T + R"(Machine", "m_canvasGruop": "Templates/Task"}}],
        "children": [)" +
        tip("Tip0") + "," + tip("Tip1") + "," + bar("Bar0") + "," + bar("Bar1") + "," + limit("Limit0", 0) + "," +
        limit("Limit1", 1) + R"(, {"name": "Machine", "components": [{"type": "engine::Image"}]}]})";
    // The order of the children matters: Bg has no canvas and comes first, so Mask is the first
    // child canvas without being the first child. The pieces stay under an inactive node, where
    // they are not active in the scene themselves.
    auto source =
        shelf.add("panel", R"({"kind": "template", "name": "Panel", "root": {"name": "Panel",
        "components": [{"type": "slot::CGameControlMgr", "fields": {"m_imageBg": "Bg",
        "m_templateAllButton": "Templates/Buttons", "m_templateTotalBet": "Templates/Bet", "m_templateWin": "Templates/Win",
        "m_templateInfo": "Templates/Info", "m_templateFreeSpinTip": "Templates/FreeTip",
        "m_instanceUiTaskUnit": "Templates/Task", "m_canvasMask": "Mask",
        "m_effectTemplates": {"ui_effect_holdspin": "Templates/HoldSpin"}}}],
        "children": [{"name": "Bg", "components": [{"type": "engine::Image"}]},
                     {"name": "Mask", "components": [{"type": "engine::Canvas"}]},
                     {"name": "Templates", "active": false, "children": [)" +
                               buttons + "," + bet + "," + win + "," + info + "," + freetip + "," + task + R"(,
        {"name": "HoldSpin", "children": [{"name": "Charge", "children": [
            {"name": "Sparks", "components": [{"type": "engine::ParticleSystem"}]},
            {"name": "Glow", "components": [{"type": "engine::ParticleSystem"}]}]}]}]}]}})");
    engine::Object& made = world.instantiate(*source);
    // The component belongs to the object in the world. The fixture keeps only a plain pointer,
    // valid as long as that object lives.
    panel = made.getComponent<slot::CGameControlMgr>();
    world.step(false);
    return *panel;
}

void PanelTest::frames(int n) {
    for (int i = 0; i < n; ++i) world.step(false);
}

// Stops as soon as the machine is idle or after the given number of frames, without reporting
// which. Callers that need the spin to be over have to check isPlaying() themselves.
void PanelTest::finishSpin(int limit) {
    for (int i = 0; i < limit && slot::CGameControlStructure::isPlaying(); ++i) world.step(false);
}

// Builds the packet field by field, and the order is the format: the final money goes before the
// win. Swapping them would still give a packet of the same length.
base::ByteArray PanelTest::result(uint32_t finalMoney, uint32_t win) {
    base::ByteArray packet;
    packet.writeByte(121);
    packet.writeByte(1);
    packet.writeI(int(finalMoney), 4);
    packet.writeI(int(win), 4);
    packet.writeByte(0);
    return packet;
}

uint32_t PanelTest::coins() const {
    return core::CPlayerMgr::instance()._iMoney();
}
// Writes straight to the shared player manager, which is also where coins() reads, so no copy in
// the fixture can go stale.
void PanelTest::setCoins(uint32_t c) {
    core::CPlayerMgr::instance().set_iMoney(c);
}

std::string PanelTest::winText() const {
    // Without a panel, a win display or its digits the result is an empty string, so an empty
    // answer alone does not prove that the display exists.
    auto* text = panel && panel->win() ? panel->win()->charMoney() : nullptr;
    return text ? text->_sWords() : "";
}

std::string PanelTest::betText() const {
    // The bet display gets the same null checks, so this can be called before makePanel() and
    // gives an empty string.
    auto* bet = panel ? panel->totalBet() : nullptr;
    return bet && bet->charBetMoney() ? bet->charBetMoney()->_sWords() : "";
}

}  // namespace slottest
