/*
 * Checks how many items a pool keeps, in which order it hands them back, and which calls it
 * refuses. The fixture registers the component, builds a prefab from JSON and shares a config with
 * a cap of 2. Each test creates its own pool system, so no items carry over.
 */
#include "Scripts/foundation/pools/PoolSystem.h"

#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

// Records the pool's farewell, so a test can tell an item that was thrown out from one that is
// waiting for reuse.
struct Shell : Component, IPoolableItem {
    bool forgotten = false;
    void DestroyByPool() override { forgotten = true; }
};

struct PoolSystemTest : EngineTest {
    PoolSystemTest() {
        app.GetRegistry().Components<Shell>();
        config.source = shell.Source();
        config.pooledAmount = 2;
    }

    Prefab<Shell> shell{Template::FromJson(Json::Parse(R"({"name": "Shell", "Shell": {}})"))};
    PoolConfig config;
};

TEST_F(PoolSystemTest, KeepsAtMostItsCapAndReusesInItsOwnOrder) {
    // With items 0 and 1 kept, Stack hands back 0 first and LinkedList hands back 1 first.
    for (const auto& [type, firstBack] : {std::pair{PoolType::Stack, 0}, {PoolType::LinkedList, 1}}) {
        PoolSystem pools(nullptr);
        config.poolType = type;
        pools.InitPool<Shell>(config);
        Shell* out[] = {&pools.Spawn(shell), &pools.Spawn(shell), &pools.Spawn(shell)};
        // The first two returns fill the cap, so the third is destroyed.
        for (Shell* item : out) pools.Despawn(*item);
        // Initializing the same pool again must not discard the two items it holds.
        pools.InitPool<Shell>(config);

        EXPECT_TRUE(out[2]->forgotten);
        EXPECT_TRUE(out[2]->Object().IsDestroyPending());  // or every item past the cap would stay in the scene for good
        EXPECT_FALSE(out[firstBack]->Object().IsDestroyPending());
        EXPECT_EQ(&pools.Spawn(shell), out[firstBack]);
        EXPECT_EQ(&pools.Spawn(shell), out[1 - firstBack]);
        EXPECT_NE(&pools.Spawn(shell), out[2]);
    }
}

TEST_F(PoolSystemTest, RefusesWhatIsNotItsOwn) {
    PoolSystem pools(nullptr);
    // A pool has to be initialized first; spawning does not create one on demand.
    EXPECT_THROW(pools.Spawn(shell), std::logic_error);
    pools.InitPool<Shell>(config);
    Shell& item = pools.Spawn(shell);
    pools.Despawn(item);
    // The item is already back in the pool. Accepting it twice could hand one object to two users.
    EXPECT_THROW(pools.Despawn(item), std::logic_error);
    EXPECT_EQ(TakeErrors(), "Shell has no initialized pool\nShell has no initialized pool\n");

    config.pooledAmount = 0;
    EXPECT_THROW(PoolSystem(nullptr).InitPool<Shell>(config), std::invalid_argument);
}

}  // namespace
}  // namespace Kestrane
