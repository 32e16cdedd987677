/*
 * Checks that the connection status starts as not reachable, reads back as it was set, and counts
 * as reachable for both kinds of connection.
 */
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

using engine::Reachability;

class ReachabilityTest : public platform_test::PlatformTest {};

TEST_F(ReachabilityTest, StartsOfflineAndReportsWhatWasSet) {
    EXPECT_EQ(Reachability::Get(), Reachability::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    struct Case {
        Reachability::Status status;
        bool reachable;
        const char* name;
    };
    // NotReachable comes last, so setting it has to undo a reachable status and not just match the
    // starting one.
    for (Case c : {Case{Reachability::ViaCarrier, true, "ViaCarrier"},
                   Case{Reachability::ViaLocalArea, true, "ViaLocalArea"},
                   Case{Reachability::NotReachable, false, "NotReachable"}}) {
        Reachability::Set(c.status);
        EXPECT_EQ(Reachability::Get(), c.status);
        EXPECT_EQ(Reachability::IsReachable(), c.reachable);
        EXPECT_STREQ(Reachability::Name(c.status), c.name);
    }
}
