/*
 * Turns a gunshot into a short-lived circle around the shooter's position and sends an immediate
 * message, carrying the shooter, to tanks found touching it. Setup can be repeated on the same
 * object.
 */
#include "arms/triggers/TriggerSoundNotify.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "entity/Dispatcher.h"
#include "entity/MessageType.h"
#include "vocabulary/Config.h"

namespace tanks {

TriggerSoundNotify::TriggerSoundNotify(SceneObject& transform)
    : TriggerLimitedLifetime(transform, TriggerKind::SoundNotify) {
    // The region is made here, so setting a pooled notification up again allocates nothing.
    AddCircularTriggerRegion(Vector2{}, 0.0f);
}

void TriggerSoundNotify::Setup(Tank& source, float range) {
    TriggerLimitedLifetime::Setup(Config::SoundLifeTime);
    soundSource = &source;
    SetPos(source.Pos());
    // Scale 1 means a bounding radius of 0.5, so a range of 10 gives scale 20 and a bounding
    // radius of 10, equal to the region.
    SetScale(2.0f * range);
    AddCircularTriggerRegion(Pos(), range);
}

void TriggerSoundNotify::Try(Tank& bot) {
    if (!IsTouchingTrigger(bot.Pos(), bot.BRadius()))
        return;
    bot.Context().dispatcher->DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, -1, bot.ID(),
                                          MessageType::GunshotSound, soundSource);
}

}  // namespace tanks
