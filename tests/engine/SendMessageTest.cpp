// Messages by method name reach every component that answers the name, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Sends messages by method name to game objects and checks which components answer. Mover, Fader
// and LoudMover publish tables that pair a name with a member function; Silent has none and is
// passed over. The called methods append a line to this shared list, so a test compares both the
// count SendMessage returns and the lines, whose order is the order of the calls. The list
// outlives a test, so the fixture's SetUp empties it before the next one.
std::vector<std::string> calls;

class Mover : public Component {
public:
    // std::to_string writes six decimals, so an x of 2 is recorded as "2.000000"; the expected
    // texts depend on that form.
    void vtuPosition(Vector3 v) { calls.push_back("Mover.vtuPosition " + std::to_string(v.x)); }
    void vtcDone() { calls.push_back("Mover.vtcDone"); }
    void vtuAlpha(float a) { calls.push_back("Mover.vtuAlpha " + std::to_string(a)); }
    const MessageTable* GetMessageTable() const override {
        static const MessageTable table = MessageTable::Of<Mover>({
            {"vtuPosition", &Mover::vtuPosition},
            {"vtcDone", &Mover::vtcDone},
            {"vtuAlpha", &Mover::vtuAlpha},
        });
        return &table;
    }
};

class Silent : public Component {};

class Fader : public Component {
public:
    Ref<Component> victim;
    void vtcDone() {
        calls.push_back("Fader.vtcDone");
        // The victim goes while the message is still being handed round, which puts a component
        // that is still due to receive it out of the object. The handle is tested first because
        // most tests leave it unset.
        if (victim) World::Current().DestroyImmediate(victim.Get());
    }
    void SetLabel(const std::string& s) { calls.push_back("Fader.SetLabel " + s); }
    const MessageTable* GetMessageTable() const override {
        static const MessageTable table = MessageTable::Of<Fader>({
            {"vtcDone", &Fader::vtcDone},
            {"SetLabel", &Fader::SetLabel},
        });
        return &table;
    }
};

// A derived receiver keeps its base class's names and may override one.
class LoudMover : public Mover {
public:
    void Shout() { calls.push_back("LoudMover.Shout"); }
    // This does not override Mover::vtcDone in the C++ sense. The name "vtcDone" leads here just
    // because the table below pairs the two.
    void vtcDoneLoud() { calls.push_back("LoudMover.vtcDone"); }
    const MessageTable* GetMessageTable() const override {
        // The base table comes from a qualified call, which bypasses virtual dispatch. An
        // unqualified call would come back to this same function while its static table is still
        // being built.
        static const MessageTable table =
            MessageTable::Of<LoudMover>(Mover::GetMessageTable(), {
                                                                      {"Shout", &LoudMover::Shout},
                                                                      {"vtcDone", &LoudMover::vtcDoneLoud},
                                                                  });
        return &table;
    }
};

class SendMessageTest : public test::WorldFixture {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(SendMessageTest, ReachesEveryReceiverInComponentOrderAndSkipsTheOthers) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Fader>();
    o->AddComponent<Silent>();
    o->AddComponent<Mover>();
    // Fader and Mover answer and Silent does not, so three components give a count of 2.
    EXPECT_EQ(o->SendMessage("vtcDone"), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Fader.vtcDone", "Mover.vtcDone"}));
    calls.clear();
    EXPECT_EQ(o->SendMessage("NoSuchMethod"), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SendMessageTest, ArgumentsReachTheirTypedReceivers) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Mover>();
    o->AddComponent<Fader>();
    o->SendMessage("vtuPosition", Vector3(2, 0, 0));
    o->SendMessage("vtuAlpha", 1);  // an int is taken where a float is expected
    o->SendMessage("SetLabel", std::string("go"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Mover.vtuPosition 2.000000", "Mover.vtuAlpha 1.000000", "Fader.SetLabel go"}));
}

TEST_F(SendMessageTest, AnArgumentOfTheWrongTypeIsRefused) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Mover>();
    // The name matches but a float is no Vector3, so the method is not called and does not count.
    EXPECT_EQ(o->SendMessage("vtuPosition", 3.0f), 0);
    EXPECT_EQ(o->SendMessage("vtuAlpha", std::string("x")), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SendMessageTest, AReceiverMayDestroyALaterComponentDuringDispatch) {
    GameObject* o = world.CreateObject("o");
    Fader* f = o->AddComponent<Fader>();
    Mover* m = o->AddComponent<Mover>();
    f->victim = m;
    // Fader was added first and destroys the Mover before its turn, so one receiver is counted,
    // not two.
    EXPECT_EQ(o->SendMessage("vtcDone"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Fader.vtcDone"}));
}

TEST_F(SendMessageTest, DerivedTablesInheritAndOverride) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<LoudMover>();
    o->SendMessage("vtuAlpha", 0.5f);
    o->SendMessage("vtcDone");
    o->SendMessage("Shout");
    EXPECT_EQ(calls, (std::vector<std::string>{"Mover.vtuAlpha 0.500000", "LoudMover.vtcDone", "LoudMover.Shout"}));
}

TEST_F(SendMessageTest, InactiveObjectsReceiveNothing) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Mover>();
    o->SetActive(false);
    EXPECT_EQ(o->SendMessage("vtcDone"), 0);
}

}  // namespace
}  // namespace mz
