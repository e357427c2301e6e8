// The panel fixture leaves nothing behind: an error logged after one has ended reaches no fixture that is gone.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "base/Log.h"
#include "testkit/LogCapture.h"
#include "testkit/machine/PanelTest.h"

namespace {

struct Probe : testkit::PanelTest {
    void TestBody() override {}
    const std::vector<std::string>& errors() const { return reports; }
};

}  // namespace

TEST(PanelKit, AFixtureThatEndedHearsNoMoreOfTheLog) {
    testkit::LogCapture quiet;
    // A second fixture where the first one lived: a hook the first left behind would write into the second's list.
    alignas(Probe) unsigned char room[sizeof(Probe)];
    auto* first = new (room) Probe;
    first->~Probe();
    auto* second = new (room) Probe;
    const size_t before = second->errors().size();
    base::log::write(base::LogType::Error, "one error");
    EXPECT_EQ(second->errors().size(), before + 1);
    second->~Probe();
}
