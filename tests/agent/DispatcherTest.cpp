// Telegram delivery: at once inside the sender's call, or delayed and delivered one per
// frame in due-time order; receivers that do not exist are harmless.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entity/BaseGameEntity.h"
#include "entity/Dispatcher.h"
#include "entity/MessageType.h"
#include "entity/Telegram.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// An entity that records what it receives and can answer a kind with a reply.
class Recorder : public BaseGameEntity {
public:
    Recorder() : BaseGameEntity(object) {}

    // The telegram is stored before the callback runs, so it is on record even when the callback
    // sends more and this handler is entered again. Only Blank is answered with false, which gives
    // the tests a refused telegram to send.
    bool HandleMessage(const Telegram& msg) override {
        received.push_back(msg);
        if (onMessage)
            onMessage(msg);
        return msg.type != MessageType::Blank;
    }

    SceneObject object;
    std::vector<Telegram> received;
    std::function<void(const Telegram&)> onMessage;
};

class DispatcherTest : public testing::Test {
protected:
    // Advances the game clock by whole frames of `seconds` (at most a third of a second
    // each, as the clock counts), running the dispatcher after each.
    void Frames(int count, float seconds) {
        // The clock ticks before the dispatcher runs, so a telegram falling due in a frame is
        // delivered in that same frame.
        for (int i = 0; i < count; ++i) {
            clock.Tick(seconds);
            dispatcher->Update();
        }
    }

    Clock clock;
    // Declared after the clock it reads, so the clock is built first and destroyed last.
    std::unique_ptr<Dispatcher> dispatcher = std::make_unique<Dispatcher>(clock);
    Recorder sender;
    Recorder receiver;
};

TEST_F(DispatcherTest, ImmediateDeliveryHappensBeforeDispatchReturns) {
    dispatcher->DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, sender.ID(), receiver.ID(),
                            MessageType::ProjectileHit, &sender);
    ASSERT_EQ(receiver.received.size(), 1u);
    const Telegram& msg = receiver.received[0];
    EXPECT_EQ(msg.sender, sender.ID());
    EXPECT_EQ(msg.receiver, receiver.ID());
    EXPECT_EQ(msg.type, MessageType::ProjectileHit);
    EXPECT_EQ(msg.extraInfo, &sender);
    EXPECT_EQ(msg.dispatchTime, 0.0f);
    EXPECT_EQ(dispatcher->QueuedCount(), 0u);
    EXPECT_TRUE(sender.received.empty());
}

// The reply is dispatched while the outer DispatchMsg is still running, so both deliveries are
// complete when the outer call returns. Handlers can therefore be entered before the sender's own
// code has moved on.
TEST_F(DispatcherTest, AReplyFromInsideAHandlerArrivesInTheSameCall) {
    receiver.onMessage = [&](const Telegram& msg) {
        if (msg.type == MessageType::ProjectileHit)
            dispatcher->DispatchMsg(0.0f, receiver.ID(), msg.sender, MessageType::YouKilledMe);
    };
    dispatcher->DispatchMsg(0.0f, sender.ID(), receiver.ID(), MessageType::ProjectileHit);
    ASSERT_EQ(sender.received.size(), 1u);
    EXPECT_EQ(sender.received[0].type, MessageType::YouKilledMe);
    EXPECT_EQ(sender.received[0].sender, receiver.ID());
    // The reply left out the last argument, which defaults to null.
    EXPECT_EQ(sender.received[0].extraInfo, nullptr);
}

// The limit is inclusive: 0.0001 s is delivered at once and 0.001 s is queued. A negative delay
// counts as immediate too, rather than entering the queue as overdue.
TEST_F(DispatcherTest, DelaysUpToATenthOfAMillisecondCountAsImmediate) {
    dispatcher->DispatchMsg(0.0001f, sender.ID(), receiver.ID(), MessageType::GunshotSound);
    dispatcher->DispatchMsg(-1.0f, sender.ID(), receiver.ID(), MessageType::GunshotSound);
    EXPECT_EQ(receiver.received.size(), 2u);
    dispatcher->DispatchMsg(0.001f, sender.ID(), receiver.ID(), MessageType::GunshotSound);
    EXPECT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(dispatcher->QueuedCount(), 1u);
}

TEST_F(DispatcherTest, ADelayedTelegramArrivesOnTheFirstFrameAtOrAfterItsTime) {
    Frames(4, 0.25f);  // the game clock is at 1 s
    // Sent at 1 s with a delay of 0.5 s, it is due at 1.5 s: the frame at 1.25 s leaves it queued
    // and the frame at 1.5 s delivers it, so a due time equal to the clock counts as due. Quarters
    // and halves are exact in a float, which lets the dispatch time be compared exactly.
    dispatcher->DispatchMsg(0.5f, sender.ID(), receiver.ID(), MessageType::NoPathAvailable);
    EXPECT_TRUE(receiver.received.empty());
    Frames(1, 0.25f);
    EXPECT_TRUE(receiver.received.empty());
    Frames(1, 0.25f);
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0].dispatchTime, 1.5f);
    EXPECT_EQ(receiver.received[0].type, MessageType::NoPathAvailable);
    EXPECT_EQ(dispatcher->QueuedCount(), 0u);
}

TEST_F(DispatcherTest, NothingIsDeliveredWithoutTheFrameUpdate) {
    dispatcher->DispatchMsg(0.5f, sender.ID(), receiver.ID(), MessageType::PathReady);
    // Two ticks bring the clock to 0.6 s, past the due time of 0.5 s. One tick of 0.5 s would be
    // cut to a third of a second and fall short.
    clock.Tick(0.3f);
    clock.Tick(0.3f);
    EXPECT_TRUE(receiver.received.empty());
    dispatcher->Update();
    EXPECT_EQ(receiver.received.size(), 1u);
}

// The sending order differs from the due order on purpose: 1.0, 0.5, 0.75 and 0.75 s have to come
// out as 0.5, 0.75, 0.75 and 1.0 s.
TEST_F(DispatcherTest, DueTelegramsArriveOnePerFrameInDueTimeOrder) {
    dispatcher->DispatchMsg(1.0f, sender.ID(), receiver.ID(), MessageType::YouKilledAlly);
    dispatcher->DispatchMsg(0.5f, sender.ID(), receiver.ID(), MessageType::PathReady);
    dispatcher->DispatchMsg(0.75f, sender.ID(), receiver.ID(), MessageType::NoPathAvailable);
    dispatcher->DispatchMsg(0.75f, sender.ID(), receiver.ID(), MessageType::GunshotSound);
    // The clock runs to 1.25 s with no Update between, so the telegrams pile up instead of leaving
    // one by one as they fall due.
    for (int i = 0; i < 5; ++i)
        clock.Tick(0.25f);  // all four are due now
    std::vector<MessageType> order;
    for (int frame = 0; frame < 4; ++frame) {
        dispatcher->Update();
        // Exactly one more has arrived after each Update, so overdue telegrams wait their turn:
        // the last of the four comes three frames after the first.
        ASSERT_EQ(receiver.received.size(), static_cast<std::size_t>(frame + 1));
        order.push_back(receiver.received.back().type);
    }
    // Equal due times keep the order of sending.
    EXPECT_EQ(order,
              (std::vector<MessageType>{MessageType::PathReady, MessageType::NoPathAvailable,
                                        MessageType::GunshotSound, MessageType::YouKilledAlly}));
    // A further Update on the empty queue delivers nothing.
    dispatcher->Update();
    EXPECT_EQ(receiver.received.size(), 4u);
}

TEST_F(DispatcherTest, AnUnknownReceiverIsDroppedWhenSent) {
    // Identifiers are handed out upwards from 1, so one this far ahead belongs to no entity, and
    // neither does 0.
    const int unknown = receiver.ID() + 100000;
    dispatcher->DispatchMsg(0.0f, sender.ID(), unknown, MessageType::ProjectileHit);
    dispatcher->DispatchMsg(1.0f, sender.ID(), unknown, MessageType::ProjectileHit);
    dispatcher->DispatchMsg(1.0f, sender.ID(), 0, MessageType::ProjectileHit);
    // The receiver is looked up at sending even for a delayed telegram, so those two never entered
    // the queue.
    EXPECT_EQ(dispatcher->QueuedCount(), 0u);
    EXPECT_TRUE(sender.received.empty());
}

// Here the receiver exists when the telegram is sent and is gone when it falls due, so the lookup
// at sending is not enough and has to be made again at delivery.
TEST_F(DispatcherTest, AReceiverDestroyedBeforeItsTelegramFallsDueIsSkipped) {
    auto doomed = std::make_unique<Recorder>();
    dispatcher->DispatchMsg(0.5f, sender.ID(), doomed->ID(), MessageType::ProjectileHit);
    dispatcher->DispatchMsg(0.6f, sender.ID(), receiver.ID(), MessageType::ProjectileHit);
    doomed.reset();
    // The frames end at 0.25, 0.5, 0.75 and 1 s. The orphaned telegram falls due on the second and
    // the other on the third, so the skipped one must leave the queue without holding up the one
    // behind it.
    Frames(4, 0.25f);
    EXPECT_EQ(dispatcher->QueuedCount(), 0u);
    ASSERT_EQ(receiver.received.size(), 1u);
}

// Two battles in one process keep their telegrams apart: a delayed telegram is delivered
// by the dispatcher it was sent through, never by another.
TEST_F(DispatcherTest, ADelayedTelegramIsDeliveredOnlyByItsOwnDispatcher) {
    // Both dispatchers read the same clock and find the same entities; what each has to itself is
    // its queue.
    Dispatcher other(clock);
    dispatcher->DispatchMsg(0.5f, sender.ID(), receiver.ID(), MessageType::PathReady);
    for (int i = 0; i < 4; ++i) {
        clock.Tick(0.25f);
        // The other dispatcher is updated past the due time of 0.5 s and has nothing to deliver,
        // while the telegram waits in the first until that one is updated.
        other.Update();
    }
    EXPECT_TRUE(receiver.received.empty());
    EXPECT_EQ(other.QueuedCount(), 0u);
    dispatcher->Update();
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0].type, MessageType::PathReady);
}

TEST_F(DispatcherTest, AHandlerMayQueueAnotherTelegramWhileOneIsDelivered) {
    receiver.onMessage = [&](const Telegram& msg) {
        // Answering only PathReady ends the chain: the BotRemoved telegram comes back to this same
        // handler and must not queue another.
        if (msg.type == MessageType::PathReady)
            dispatcher->DispatchMsg(0.25f, receiver.ID(), receiver.ID(), MessageType::BotRemoved);
    };
    dispatcher->DispatchMsg(0.25f, sender.ID(), receiver.ID(), MessageType::PathReady);
    // PathReady arrives on the frame at 0.25 s and queues BotRemoved for 0.5 s, which the next
    // frame delivers. The queue is changed from inside Update, so Update must not rely on a
    // position in it across the handler call.
    Frames(3, 0.25f);
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[1].type, MessageType::BotRemoved);
}

TEST_F(DispatcherTest, TheReceiversAnswerIsIgnored) {
    // Recorder returns false for Blank, yet the telegram is recorded and the dispatch goes on as
    // usual.
    dispatcher->DispatchMsg(0.0f, sender.ID(), receiver.ID(), MessageType::Blank);
    // Discharge hands the telegram straight to the entity it is given, and the receiver field
    // keeps the 2 written into it.
    Dispatcher::Discharge(receiver, Telegram(0.0f, 1, 2, MessageType::OpenDoor, nullptr));
    EXPECT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[1].receiver, 2);
}

// One enumerator with its number and its printed name, written out by hand so that reordering or
// renaming the enumeration fails the test.
struct KindCase {
    MessageType type;
    int value;
    const char* name;
};

TEST(MessageType, ValuesAndNames) {
    const std::vector<KindCase> kinds = {
        {MessageType::Blank, 0, "Blank"},
        {MessageType::PathReady, 1, "PathReady"},
        {MessageType::NoPathAvailable, 2, "NoPathAvailable"},
        {MessageType::ProjectileHit, 3, "ProjectileHit"},
        {MessageType::YouKilledMe, 4, "YouKilledMe"},
        {MessageType::YouKilledAlly, 5, "YouKilledAlly"},
        {MessageType::GoalQueueEmpty, 6, "GoalQueueEmpty"},
        {MessageType::OpenDoor, 7, "OpenDoor"},
        {MessageType::GunshotSound, 8, "GunshotSound"},
        {MessageType::BotRemoved, 9, "BotRemoved"},
    };
    for (const KindCase& kind : kinds) {
        EXPECT_EQ(static_cast<int>(kind.type), kind.value);
        EXPECT_STREQ(MessageTypeName(kind.type), kind.name);
    }
    // The values just outside 0 to 9, on either side, get a fallback name instead of an index
    // outside the names.
    EXPECT_STREQ(MessageTypeName(static_cast<MessageType>(10)), "Unknown");
    EXPECT_STREQ(MessageTypeName(static_cast<MessageType>(-1)), "Unknown");
}

}  // namespace
}  // namespace tanks
