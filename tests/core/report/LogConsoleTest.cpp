// The log console's model: the last 200 entries, counts that outlive them, filters and the detail.
#include <gtest/gtest.h>

#include <thread>

#include "core/report/LogMessage.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using core::ELogType;
using core::LogMessage;

// The world is declared first, so it is already there when the console is fetched. The exact
// counts in the tests need a console that starts from zero each time.
class Console : public ::testing::Test {
protected:
    engine::World world;
    LogMessage& console = LogMessage::instance();
};

TEST_F(Console, KeepsTheLast200AndCountsEveryEntry) {
    // One more than the limit: entry 0 falls out and entry 1 becomes the oldest, while the count
    // still says 201.
    for (int i = 0; i < 201; ++i) console.receive("entry " + std::to_string(i), "", base::LogType::Log);
    const auto entries = console.entries();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front().m_stContent, "entry 1");
    EXPECT_EQ(console.count(ELogType::Log), 201);
    EXPECT_EQ(console.filterText(ELogType::Log), "L 201 On");
}

TEST_F(Console, ListShowsTheFirstLineAndTheDetailAll) {
    console.receive("line one\nline two\nline three", "at Spin()", base::LogType::Exception);
    const auto entry = console.entries().at(0);
    // Exceptions are filed under Error, and so are asserts further down; only the tag in the text
    // keeps the original type.
    EXPECT_EQ(entry.m_eLogType, ELogType::Error);
    EXPECT_EQ(entry.m_stToButtonString, "<color=#FF0000FF>[Exception]</color> line one");
    console.chooseEntry(0);
    EXPECT_EQ(console.detailText(),
              "<color=#FF0000FF>[Exception]</color>\n\nline one\nline two\nline three\n\nat Spin()\n");
    console.closeDetail();
    EXPECT_FALSE(console.detailText());
}

TEST_F(Console, FiltersHideButStillCount) {
    console.receive("a", "", base::LogType::Log);
    console.receive("careful", "", base::LogType::Warning);
    console.receive("b", "", base::LogType::Assert);
    console.toggleType(ELogType::Warning);
    // The numbers are positions in the full list. "careful" sits at 1, so hiding warnings leaves 0
    // and 2 without renumbering.
    EXPECT_EQ(console.shownEntries(), (std::vector<size_t>{0, 2}));
    console.receive("again", "", base::LogType::Warning);
    EXPECT_EQ(console.count(ELogType::Warning), 2);
    EXPECT_EQ(console.filterText(ELogType::Warning), "<color=#FBFF00FF>W 2</color> Off");
    EXPECT_EQ(console.filterText(ELogType::Error), "<color=#FF0000FF>E 1</color> On");

    // Something has to be chosen first, or the check for an empty detail after clearing would
    // prove nothing.
    console.chooseEntry(1);
    console.clear();
    EXPECT_TRUE(console.entries().empty());
    EXPECT_FALSE(console.detailText()) << "clearing forgets the chosen entry";
    for (ELogType type : {ELogType::Log, ELogType::Warning, ELogType::Error}) EXPECT_EQ(console.count(type), 0);
}

TEST_F(Console, SwitchedOnItListensToTheLogFromAnyThread) {
    testkit::LogCapture quiet;
    // Logged while the console is off, which is why the warning count is still 0 below.
    base::log::warn("before");
    console.changeLogMessageState(true);
    // The join makes sure the entry has been logged before the counts are read.
    std::thread([] { base::log::error("from another thread"); }).join();
    base::log::info("here");
    EXPECT_EQ(console.count(ELogType::Error), 1);
    EXPECT_EQ(console.count(ELogType::Log), 2) << "its own line, then 'here'";
    EXPECT_EQ(console.count(ELogType::Warning), 0);
    // Switching off both empties the list and stops listening, so the entry logged afterwards
    // leaves no trace.
    console.changeLogMessageState(false);
    EXPECT_TRUE(console.entries().empty());
    base::log::info("after");
    EXPECT_TRUE(console.entries().empty());
}

}  // namespace
