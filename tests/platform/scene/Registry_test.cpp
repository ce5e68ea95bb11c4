/*
 * Checks the per-type registry of live objects: its order, how a walk copes with changes, and the
 * sequence numbers it gives out. A Listed object adds itself when constructed and removes itself
 * when destroyed, so the tests steer the registry simply by creating and resetting unique_ptrs.
 * Each Kind is a class of its own and so has its own registry. The tests share these registries,
 * so each one's objects must be gone before the next test counts.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

namespace pc {
namespace {

// Two bare kinds that keep themselves listed the way the drawn components do.
template <int Kind>
class Listed : public Object {
public:
    // Id() comes from the Object base, which is fully built before the members, so it can be used
    // in this initialiser.
    explicit Listed(std::string name) : m_Name(std::move(name)), m_Sequence(Registry<Listed>::Add(Id())) {}
    ~Listed() override { Registry<Listed>::Remove(Id()); }

    std::string m_Name;
    std::uint64_t m_Sequence;
};
using Probe = Listed<0>;
using OtherProbe = Listed<1>;

std::vector<std::string> Names() {
    std::vector<std::string> out;
    Registry<Probe>::ForEach([&](Probe& p) { out.push_back(p.m_Name); });
    return out;
}

using Strings = std::vector<std::string>;

TEST(RegistryTest, KeepsCreationOrderThroughRemovalAndReusedSlots) {
    auto a = std::make_unique<Probe>("a");
    auto b = std::make_unique<Probe>("b");
    auto c = std::make_unique<Probe>("c");
    b.reset();
    // The new object may take b's freed slot; it still comes last.
    auto d = std::make_unique<Probe>("d");
    EXPECT_EQ(Names(), (Strings{"a", "c", "d"}));
    EXPECT_LT(a->m_Sequence, c->m_Sequence);
    EXPECT_LT(c->m_Sequence, d->m_Sequence);

    std::vector<Probe*> kept = Registry<Probe>::Collect([](const Probe& p) { return p.m_Name != "c"; });
    EXPECT_EQ(kept, (std::vector<Probe*>{a.get(), d.get()}));
    // Both c and d satisfy this condition, so getting c shows that the search follows creation
    // order.
    EXPECT_EQ(Registry<Probe>::FindFirst([](const Probe& p) { return p.m_Name >= "c"; }), c.get());
    EXPECT_EQ(Registry<Probe>::FindFirst([](const Probe& p) { return p.m_Name == "b"; }), nullptr);
}

TEST(RegistryTest, AWalkMayDestroyAndCreateInstances) {
    auto a = std::make_unique<Probe>("a");
    auto b = std::make_unique<Probe>("b");
    auto c = std::make_unique<Probe>("c");
    std::vector<std::unique_ptr<Probe>> made;
    std::vector<std::string> visited;
    Registry<Probe>::ForEach([&](Probe& p) {
        visited.push_back(p.m_Name);
        if (p.m_Name == "a") {
            // c dies before the walk gets to it, so the walk must notice that an entry has gone
            // and not call through its old pointer.
            c.reset();
            for (int i = 0; i < 64; ++i) made.push_back(std::make_unique<Probe>("new"));  // grows the list
        }
    });
    EXPECT_EQ(visited, (Strings{"a", "b"})) << "the destroyed one is skipped, the new ones wait for the next walk";
    EXPECT_EQ(Names().size(), 2u + made.size());
}

TEST(RegistryTest, EachKindCountsItsOwnSequence) {
    // Sprites and particles are drawn in one order by these numbers: one kind's creations must
    // not move the other's count.
    auto first = std::make_unique<Probe>("first");
    std::vector<std::unique_ptr<OtherProbe>> others;
    for (int i = 0; i < 3; ++i) others.push_back(std::make_unique<OtherProbe>("other"));
    auto second = std::make_unique<Probe>("second");
    // Differences are compared, not absolute numbers, because earlier tests in the same process
    // may have moved the counts on. Three creations of the other kind lie between these two, yet
    // the step is 1.
    EXPECT_EQ(second->m_Sequence, first->m_Sequence + 1);
    EXPECT_EQ(others[2]->m_Sequence, others[0]->m_Sequence + 2);
    EXPECT_EQ(Names(), (Strings{"first", "second"}));
}

}  // namespace
}  // namespace pc
