/*
 * Delivers telegrams by identifier, either inside DispatchMsg or later from Update through a queue
 * ordered by time. Update looks the receiver up again, since it may have been destroyed while its
 * telegram waited.
 */
#include "entity/Dispatcher.h"

#include "entity/BaseGameEntity.h"
#include "platform/Clock.h"

namespace tanks {

Dispatcher::Dispatcher() : Dispatcher(Clock::Main()) {}

Dispatcher::Dispatcher(const Clock& gameClock) : clock(gameClock) {}

void Dispatcher::DispatchMsg(float delay, int senderId, int receiverId, MessageType msgType,
                             BaseGameEntity* extraInfo) {
    BaseGameEntity* receiver = BaseGameEntity::FromId(receiverId);
    if (!receiver)
        return;
    Telegram telegram(0.0f, senderId, receiverId, msgType, extraInfo);
    if (delay <= ImmediateDelay) {
        Discharge(*receiver, telegram);
        return;
    }
    Enqueue(telegram, delay);
}

void Dispatcher::Discharge(BaseGameEntity& receiver, const Telegram& telegram) {
    receiver.HandleMessage(telegram);
}

void Dispatcher::Enqueue(Telegram telegram, float delay) {
    // Turns the delay into an absolute due time: sent at 10 s with delay 0.5, it falls due at
    // 10.5.
    telegram.dispatchTime = clock.Time() + delay;
    queue.insert(telegram);
}

void Dispatcher::Update() {
    if (queue.empty())
        return;
    auto first = queue.begin();
    // The first element is the earliest, so when it is not due, none is.
    if (first->dispatchTime > clock.Time())
        return;
    // Taken out before delivery: the receiver may send further telegrams.
    const Telegram telegram = *first;
    queue.erase(first);
    if (BaseGameEntity* receiver = BaseGameEntity::FromId(telegram.receiver))
        Discharge(*receiver, telegram);
}

}  // namespace tanks
