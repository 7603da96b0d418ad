/*
 * Follows pooled copies through spawning, despawning and reuse, once with a pool made in code and
 * once with a pool built from scene data. Swirl records what reaches a copy: how often it woke,
 * where it stood when enabled, and which pool messages arrived. PoolManager finds a pool by its
 * name, and a pool hands out an idle copy of the prefab before it makes a new one.
 */
#include "engine/pool/spawn_pool.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/type_registry.h"
#include "engine/data/instantiate.h"
#include "engine/data/reflect.h"
#include "engine/data/scene_file.h"
#include "engine/pool/pool_manager.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

// Counts its wake-ups and the pool's messages.
class Swirl : public Behaviour {
public:
    // The pool's messages arrive by name, so the two handlers are published here under the names
    // OnSpawned and OnDespawned.
    void Reflect(FieldVisitor& f) override {
        f.Method("OnSpawned", &Swirl::Spawned);
        f.Method("OnDespawned", &Swirl::Despawned);
    }
    void Awake() override { ++awakes; }
    // Keeps the position seen at enabling, which shows whether the copy was placed before or after
    // it became active.
    void OnEnable() override { enabled_at = GetTransform()->Position(); }
    void Spawned(SpawnPool* from) {
        pool = from;
        ++spawns;
    }
    void Despawned() { ++despawns; }
    int awakes = 0, spawns = 0, despawns = 0;
    Vector3 enabled_at;
    SpawnPool* pool = nullptr;
};

class SpawnPoolTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        testing::EngineFixture::SetUp();
        TypeRegistry::Register<Swirl>("Swirl");  // copies are made from the reflected data
        prefab = MakeObject("Vortex");
        prefab->AddComponent<Swirl>();
        prefab->SetActive(false);  // a template kept in the scene
    }
    GameObject* prefab = nullptr;
};

TEST_F(SpawnPoolTest, DespawnedCopiesAreDeactivatedAndReused) {
    SpawnPool* pool = PoolManager::Create("Vortex");
    ASSERT_EQ(pool, PoolManager::Get("Vortex"));
    std::vector<std::string> heard;
    pool->AddSpawnListener([&](Transform* t) { heard.push_back("spawn " + t->GetGameObject()->Name()); });
    pool->AddDespawnListener([&](Transform* t) { heard.push_back("despawn " + t->GetGameObject()->Name()); });

    Transform* a = pool->Spawn(prefab, {1, 2, 0}, Quaternion::Identity);
    ASSERT_NE(nullptr, a);
    auto* swirl = a->GetGameObject()->GetComponent<Swirl>();
    EXPECT_TRUE(a->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Vector3(1, 2, 0), swirl->enabled_at);  // placed before it woke
    EXPECT_EQ(pool, swirl->pool);
    EXPECT_TRUE(pool->IsSpawned(a));

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_EQ(1, swirl->despawns);
    ScopedLogCapture log;
    EXPECT_FALSE(pool->Despawn(a));  // twice is refused
    EXPECT_TRUE(log.Contains(LogType::Warning, "not spawned by this pool"));

    GameObject* parent = MakeObject("Mouth", {5, 0, 0});
    Transform* b = pool->Spawn(prefab, {6, 0, 0}, Quaternion::Identity, parent->GetTransform());
    EXPECT_EQ(a, b);  // the same copy again
    EXPECT_EQ(parent->GetTransform(), b->Parent());
    // The parent stands at x = 5, yet the copy reads 6 and not 11: the spawn position is not
    // offset by the parent.
    EXPECT_EQ(Vector3(6, 0, 0), b->Position());
    // Reuse enables the copy again without a second Awake, so per-spawn setup belongs in OnSpawned
    // or OnEnable.
    EXPECT_EQ(1, swirl->awakes);
    EXPECT_EQ(2, swirl->spawns);
    Transform* c = pool->Spawn(prefab);  // the first is out: a new copy
    EXPECT_NE(b, c);
    EXPECT_EQ(2, pool->CountOf(prefab));
    // The four entries are spawn, despawn, spawn, spawn; the refused second despawn told no
    // listener.
    EXPECT_EQ(4u, heard.size());
    EXPECT_EQ("despawn " + a->GetGameObject()->Name(), heard[1]);
}

TEST_F(SpawnPoolTest, APoolFromSceneDataPreloadsAndDespawnsLater) {
    Json doc = Json::parse(R"({"objects": [{"name": "Pools",
        "components": [{"type": "SpawnPool", "fields": {"poolName": "Sparks", "prefabs": [{"prefab": {"ref": "v"}, "preloadAmount": 3}]}}],
        "children": [{"name": "Spark", "id": "v", "active": false, "components": [{"type": "Swirl"}]}]}]})");
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFile::Build(doc, roots, "pools"));
    GameObject* pools = Instantiate(roots[0]);  // wakes: joins the manager and preloads
    // The built tree belongs to the test. Deleting it before the pool is used shows that the
    // instantiated copy stands on its own, with its prefab reference pointing at its own Spark
    // child.
    delete roots[0];
    SpawnPool* pool = PoolManager::Get("Sparks");
    ASSERT_NE(nullptr, pool);
    GameObject* spark = pools->GetTransform()->Find("Spark")->GetGameObject();
    EXPECT_EQ(3, pool->CountOf(spark));

    Transform* t = pool->Spawn("Spark", {0, 0, 0}, Quaternion::Identity);
    ASSERT_NE(nullptr, t);
    // At 60 frames a second 0.1 s is about 6 frames, so the copy is still out after 3 and back
    // after 8.
    pool->Despawn(t, 0.1f);
    Frames(3);
    EXPECT_TRUE(pool->IsSpawned(t));
    Frames(5);
    EXPECT_FALSE(pool->IsSpawned(t));
    // The spawn took one of the three preloaded copies, so the count has not grown.
    EXPECT_EQ(3, pool->CountOf(spark));

    Object::DestroyImmediate(pools);
    EXPECT_EQ(nullptr, PoolManager::Get("Sparks"));
}

}  // namespace
}  // namespace engine
