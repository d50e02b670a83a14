#pragma once
// The post office for telegrams: one per battle scene, handed to the tanks in their battle
// context. A telegram with a delay of at most 0.0001 s is handed to its receiver at once,
// before DispatchMsg returns (that needs no dispatcher at all); a longer delay queues it on
// the scene's dispatcher, and Update, called once per frame, delivers at most one telegram
// that has fallen due. Telegrams due at the same time are delivered in the order sent.
// A telegram whose receiver does not exist (when sent or when due) is dropped silently.
// Frame thread only.
#include <cstddef>
#include <set>

#include "entity/MessageType.h"
#include "entity/Telegram.h"

namespace tanks {

class BaseGameEntity;
class Clock;

class Dispatcher {
public:
    // The delay that asks for delivery at once.
    static constexpr float SEND_MSG_IMMEDIATELY = 0.0f;
    // [Units: seconds] Delays up to this are delivered at once.
    static constexpr float ImmediateDelay = 0.0001f;

    // Due times are read from `clock`'s game time, which must outlive the dispatcher.
    Dispatcher();
    explicit Dispatcher(const Clock& clock);
    // Queued telegrams are lost.
    ~Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Sends a telegram (see the class comment).
    void DispatchMsg(float delay, int senderId, int receiverId, MessageType msgType,
                     BaseGameEntity* extraInfo = nullptr);
    // Hands the telegram to the receiver's HandleMessage.
    static void Discharge(BaseGameEntity& receiver, const Telegram& telegram);

    // Once per frame: delivers the earliest queued telegram if it is due.
    void Update();

    std::size_t QueuedCount() const { return queue.size(); }

private:
    void Enqueue(Telegram telegram, float delay);

    const Clock& clock;
    // Ordered by dispatchTime; equal times keep the order of sending.
    std::multiset<Telegram, TimeComparer> queue;
};

}  // namespace tanks
