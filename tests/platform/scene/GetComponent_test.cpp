#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace pc {

/// Not a component: found only by a cast.
class Pokeable {
public:
    virtual ~Pokeable() = default;
};

class Horse : public Component {
    PC_COMPONENT(Horse, Component)
};
PC_REGISTER(Horse) {}

class RockingHorse : public Horse, public Pokeable {
    PC_COMPONENT(RockingHorse, Horse)
};
PC_REGISTER(RockingHorse) {}

/// Not registered: it shows Horse's class, yet a Horse is not one.
class ToyHorse : public Horse {};

class Saddle : public Component {
    PC_COMPONENT(Saddle, Component)
};
PC_REGISTER(Saddle) {}

namespace {

using GetComponentTest = test::EngineFixture;

TEST_F(GetComponentTest, FindsExactlyTheComponentsThatAreOfTheAskedType) {
    GameObject* go = GameObject::Create("stable");
    Horse* horse = go->AddComponent<Horse>();
    RockingHorse* rocking = go->AddComponent<RockingHorse>();
    ToyHorse* toy = go->AddComponent<ToyHorse>();
    struct Case {
        const char* asked;
        std::vector<const Component*> found;
        std::vector<const Component*> expected;
    };
    // As components, whatever type they were asked for (an interface cast back across).
    auto all = [](const auto& found) {
        std::vector<const Component*> out;
        for (const auto* p : found) out.push_back(dynamic_cast<const Component*>(p));
        return out;
    };
    const Case cases[] = {
        {"a registered class and its subclasses", all(go->GetComponents<Horse>()), {horse, rocking, toy}},
        {"a registered subclass only", all(go->GetComponents<RockingHorse>()), {rocking}},
        {"a class that did not register", all(go->GetComponents<ToyHorse>()), {toy}},
        {"an interface", all(go->GetComponents<Pokeable>()), {rocking}},
        {"a class none has", all(go->GetComponents<Saddle>()), {}},
        {"every component", all(go->GetComponents<Component>()), {horse, rocking, toy}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.asked;
    EXPECT_EQ(go->GetComponent<ToyHorse>(), toy);
    EXPECT_EQ(go->GetComponent<Saddle>(), nullptr);
    // The interface pointer is the cast one, not the component's own address.
    EXPECT_EQ(go->GetComponent<Pokeable>(), static_cast<Pokeable*>(rocking));
}

TEST_F(GetComponentTest, AComponentBeingRemovedIsNotFound) {
    GameObject* go = GameObject::Create("stable");
    Horse* first = go->AddComponent<Horse>();
    Horse* second = go->AddComponent<Horse>();
    GameObject::Destroy(first);
    EXPECT_EQ(go->GetComponent<Horse>(), second);
}

}  // namespace
}  // namespace pc
